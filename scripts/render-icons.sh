#!/usr/bin/env bash
# Renders the application icon's PNGs from its SVG. The PNGs are committed,
# so only a change of assets/icons/copperwhistler.svg needs this.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../assets/icons"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt install librsvg2-bin" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  rsvg-convert -w "$size" -h "$size" copperwhistler.svg -o "copperwhistler-$size.png"
done
echo "rendered $(ls copperwhistler-*.png | wc -l) PNGs in assets/icons"
