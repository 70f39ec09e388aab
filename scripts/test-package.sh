#!/usr/bin/env bash
# Builds the Debian package from a build folder (CPack, the install rules) and checks it: what it
# holds, and lintian's verdict where lintian is installed (an error fails the check).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

fail() {
  echo "test-package: $*" >&2
  exit 1
}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log" >&2
  exit 1
fi
deb=$(find "$out" -maxdepth 1 -name 'mik2d_*.deb' | head -n 1)
[ -n "$deb" ] || fail "cpack made no package"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/mik2d ./usr/lib/mik2d/mik2d ./usr/lib/mik2d/MIK.CNF \
            ./usr/share/doc/mik2d/copyright ./usr/share/doc/mik2d/changelog.gz \
            ./usr/share/man/man1/mik2d.1.gz ./usr/share/mime/packages/mik2d.xml \
            ./usr/share/applications/mik2d.desktop; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
[ "$(dpkg-deb -f "$deb" Suggests)" = cups-client ] ||
  fail "the package does not suggest cups-client"

if command -v lintian >/dev/null; then
  report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  [ -n "$report" ] && echo "$report"
  ! grep -q '^E: ' <<<"$report" || fail "lintian found errors in the package"
else
  echo "test-package: lintian is not installed; the package was not checked by it"
fi
echo "test-package: $(basename "$deb") holds the installed system"
