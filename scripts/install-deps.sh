#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need, when any is missing.
set -euo pipefail

packages=(
  cmake ninja-build g++ clang pkg-config
  libsdl2-dev libpng-dev
  libx11-dev                         # the window's X error handler beside SDL's
  libvterm-dev                       # the DOS shell's terminal shown in the window
  xvfb xdotool x11-apps              # the window tests: an X server, keys typed, xwd dumps
  libxtst-dev libxdamage-dev xterm   # the window benchmark: keys sent, damage seen, the peer
  openbox x11-utils                  # a window manager for full screen and sizes, and xprop
  libgtest-dev libgmock-dev libbenchmark-dev
  console-data console-setup-linux   # source fonts of the character set and of CARTA3.LET
  netpbm                             # pnmtopng, the reference of the PNG export benchmark
  libtiff-dev libtiff-tools          # G4 read back in the tests; tiff2pdf, a benchmark's peer
  libpotrace-dev                     # mikpanel's tracing of drawings into SVG, DXF and PDF outlines
  librsvg2-bin                       # rsvg-convert: the tests read mikpanel's SVG back
  potrace imagemagick                # the references of mikpanel's picture benchmark
  poppler-utils qpdf                 # pdftoppm, pdfinfo, qpdf --check: the tests read the PDFs
  ghostscript                        # printer drivers' streams that mikprint's tests read
  groff-base                         # renders the manual pages in their test
  desktop-file-utils                 # checks the desktop entry in its test
  shared-mime-info libglib2.0-bin    # the panel files' MIME type in its test (gio reads it back)
  dpkg-dev                           # dpkg-shlibdeps, for the Debian package's dependencies
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
