#!/usr/bin/env bash
# Renders the program icon's PNGs from assets/solvira.svg (needs rsvg-convert,
# Debian librsvg2-bin). The PNGs are committed; run this after changing the SVG.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" -o "$here/solvira-$size.png" "$here/../solvira.svg"
done
# The Windows icon of the program and its installer holds every size (ImageMagick).
convert "${here}"/solvira-{16,24,32,48,64,128,256}.png "$here/../solvira.ico"
