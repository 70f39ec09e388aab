#!/usr/bin/env bash
# Installs the debug build into a staging folder (DESTDIR) and starts the installed editor by
# its path from another folder, headless, with no PATH to its home: it must reach its main loop
# and show the very screen the editor of build/bin shows.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr/local >/dev/null
mkdir "$stage/installed" "$stage/built"
printf 'Space Esc N\n' >"$stage/keys.txt"  # past the start-up picture into the main loop

run_editor() {  # run_editor FOLDER PATH PROGRAM: the editor in FOLDER, its screen in screen.pbm
  (cd "$1" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="$2" XDG_STATE_HOME="$stage/state" \
    timeout 60 "$3" --headless --keys "$stage/keys.txt" --dump-screen screen.pbm)
}
run_editor "$stage/installed" /usr/bin:/bin "$stage/root/usr/local/bin/mik2d"
run_editor "$stage/built" "$PWD/$build/bin:/usr/bin:/bin" mik2d
if ! cmp -s "$stage/installed/screen.pbm" "$stage/built/screen.pbm"; then
  echo "test-install: the installed editor did not reach the main loop as build/bin's does" >&2
  exit 1
fi
echo "test-install: the installed editor starts from another folder"
