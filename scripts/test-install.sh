#!/usr/bin/env bash
# Installs the debug build into a staging folder (DESTDIR) and uses the installed system as a
# user does, from another folder with a plain PATH: the editor reaches its main loop and shows
# the very screen the editor of build/bin shows, without a warning about MIK.CNF; it opens a
# panel named on its command line; CONFIGURAR's changes go to the user's folder, though the home
# cannot be written; crvfix finds MIK21.OVL; a failure ends with a status that says so; the
# desktop finds the entry and the panel files' type.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

stage=$(mktemp -d)
trap 'chmod -R u+w "$stage"; rm -rf "$stage"' EXIT
DESTDIR="$stage/root" cmake --install "$build" --prefix /usr/local >/dev/null
prefix=$stage/root/usr/local
mkdir "$stage/installed" "$stage/built" "$stage/drawings"
# An installed home cannot be written by its users.
chmod -R a-w "$prefix/lib/mik2d"

fail() {
  echo "test-install: $*" >&2
  exit 1
}

# run FOLDER PROGRAM ARGUMENT...: a program in FOLDER with a plain PATH (or PATH_FOR_RUN), its
# own state and configuration folders, no display; its output in FOLDER/output.txt.
run() {
  local folder=$1
  shift
  (cd "$folder" && env -u DISPLAY -u WAYLAND_DISPLAY PATH="${PATH_FOR_RUN:-/usr/bin:/bin}" \
    XDG_STATE_HOME="$stage/state" XDG_CONFIG_HOME="$stage/config" HOME="$stage" \
    timeout 60 "$@" >output.txt 2>&1)
}
keys() { printf '%s\n' "$1" >"$stage/keys.txt"; }
editor=$prefix/bin/mik2d

# The main loop, as the built editor shows it.
keys 'Space Esc N'  # past the start-up picture into the main loop
run "$stage/installed" "$editor" --headless --keys "$stage/keys.txt" --dump-screen screen.pbm
PATH_FOR_RUN="$PWD/$build/bin:/usr/bin:/bin" \
  run "$stage/built" mik2d --headless --keys "$stage/keys.txt" --dump-screen screen.pbm
cmp -s "$stage/installed/screen.pbm" "$stage/built/screen.pbm" ||
  fail "the installed editor did not reach the main loop as build/bin's does"
! grep -q 'MIK.CNF' "$stage/installed/output.txt" ||
  fail "the installed editor warned: $(cat "$stage/installed/output.txt")"

# A drawing saved, then opened by its name on the command line: the same panel.
keys 'Space F2 l Enter Right Right Right Enter Esc Esc F5 p g "planta" Enter Esc s'
run "$stage/drawings" "$editor" --headless --keys "$stage/keys.txt" --dump-panel drawn.pbm
[ -f "$stage/drawings/PLANTA.PNL" ] || fail "the drawing was not saved as PLANTA.PNL"
keys 'Space Esc s'
run "$stage/installed" "$editor" --headless --keys "$stage/keys.txt" --dump-panel opened.pbm \
  ../drawings/planta
cmp -s "$stage/drawings/drawn.pbm" "$stage/installed/opened.pbm" ||
  fail "mik2d ../drawings/planta did not open the drawing"

# CONFIGURAR creates a configuration; the exit writes the user's MIK.CNF, not the home's.
keys 'Space F6 c c "nova" Enter Enter Enter Enter Enter Enter Enter Esc Esc Esc Esc s'
run "$stage/drawings" "$editor" --headless --keys "$stage/keys.txt"
[ "$(stat -c %s "$stage/config/mik2d/MIK.CNF" 2>/dev/null)" = 1536 ] ||
  fail "CONFIGURAR's change did not reach the user's MIK.CNF: $(cat "$stage/drawings/output.txt")"
cmp -s "$prefix/lib/mik2d/MIK.CNF" "$build/packaging/MIK.CNF" || fail "the home's MIK.CNF changed"

# crvfix converts an old symbol file (a line from (10, 20) to (30, 40) in pixels) with the
# home's MIK21.OVL, and a file it cannot convert ends with status 1.
printf '__LINHA       \0\0\2\0\0\0\12\0\24\0\36\0\50\0\12\0\24\0\36\0\50\0' >"$stage/drawings/CURVAS.PTO"
run "$stage/drawings" "$prefix/bin/crvfix" CURVAS.PTO ||
  fail "crvfix failed: $(cat "$stage/drawings/output.txt")"
grep -q 'Arquivo Convertido' "$stage/drawings/output.txt" ||
  fail "crvfix did not convert: $(cat "$stage/drawings/output.txt")"
for program in crvfix miklote; do
  if run "$stage/drawings" "$prefix/bin/$program" NADA.PTO; then
    fail "$program on a missing file ended with status 0"
  fi
done
if run "$stage/drawings" "$editor" --bogus; then fail "mik2d --bogus ended with status 0"; fi

# The desktop entry opens panel files, whose type is installed.
grep -qx 'Exec=mik2d %f' "$stage/root/usr/local/share/applications/mik2d.desktop" ||
  fail "the desktop entry does not open a file"
[ -f "$prefix/share/mime/packages/mik2d.xml" ] || fail "the panel files' MIME type is missing"
echo "test-install: the installed system works from another folder"
