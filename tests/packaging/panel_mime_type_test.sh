#!/usr/bin/env bash
# The panel files' MIME type as a file manager sees it: a MIME database of our own made from the
# system's and packaging/mik2d-panel.xml, asked through GIO for files of each kind.
set -euo pipefail
definition=$1

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/share/mime/packages" "$folder/files"
cp /usr/share/mime/packages/freedesktop.org.xml "$definition" "$folder/share/mime/packages/"
update-mime-database "$folder/share/mime" >"$folder/update-mime-database.txt" 2>&1

signature='\00012\0323'  # 00h "12" 1Ah "3", as printf's octal escapes
printf "$signature" >"$folder/files/semnome"                 # the signature alone tells
printf "$signature%%0116d" 0 >"$folder/files/PLANTA.PNL"
printf '\001' >"$folder/files/casa.pnl"                       # a name in either case tells
printf '\001' >"$folder/files/dados"

failed=0
expect() {  # expect FILE TYPE
  local got
  got=$(XDG_DATA_HOME="$folder/share" XDG_DATA_DIRS="$folder/share" \
        gio info -a standard::content-type "$folder/files/$1" 2>>"$folder/gio.txt" |
        sed -n 's/^ *standard::content-type: //p')
  if [ "$got" != "$2" ]; then
    echo "panel-mime-type: $1 is '$got', not '$2'" >&2
    failed=1
  fi
}
expect semnome application/x-mik2d-panel
expect PLANTA.PNL application/x-mik2d-panel
expect casa.pnl application/x-mik2d-panel
expect dados application/octet-stream
exit $failed
