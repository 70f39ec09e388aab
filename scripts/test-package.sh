#!/usr/bin/env bash
# Builds the Debian package from a build folder (CPack, the install rules) and checks it: what it
# holds, and lintian's verdict where lintian is installed (an error fails the check).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
if ! (cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1); then
  cat "$out/cpack.log" >&2
  exit 1
fi
deb=$(find "$out" -maxdepth 1 -name 'mik2d_*.deb' | head -n 1)
if [ -z "$deb" ]; then
  echo "test-package: cpack made no package" >&2
  exit 1
fi

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in ./usr/bin/mik2d ./usr/lib/mik2d/mik2d ./usr/lib/mik2d/MIK.CNF \
            ./usr/share/doc/mik2d/copyright ./usr/share/doc/mik2d/changelog.gz \
            ./usr/share/man/man1/mik2d.1.gz ./usr/share/mime/packages/mik2d.xml \
            ./usr/share/applications/mik2d.desktop; do
  if ! grep -qxF "$path" <<<"$contents"; then
    echo "test-package: the package lacks $path" >&2
    exit 1
  fi
done
if [ "$(dpkg-deb -f "$deb" Suggests)" != cups-client ]; then
  echo "test-package: the package does not suggest cups-client" >&2
  exit 1
fi

if command -v lintian >/dev/null; then
  report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  [ -n "$report" ] && echo "$report"
  if grep -q '^E: ' <<<"$report"; then
    echo "test-package: lintian found errors in the package" >&2
    exit 1
  fi
else
  echo "test-package: lintian is not installed; the package was not checked by it"
fi
echo "test-package: $(basename "$deb") holds the installed system"
