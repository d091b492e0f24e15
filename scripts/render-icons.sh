#!/usr/bin/env bash
# Renders data/haldrim.svg into the PNGs the program carries, so it needs no
# SVG support at run time. Run after changing the drawing; needs ImageMagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for size in 16 24 32 48 64 128 256; do
    convert -background none -density 600 "$root/data/haldrim.svg" -resize "${size}x${size}" \
        -depth 8 -strip -define png:exclude-chunks=date,time "PNG32:$root/data/icons/haldrim-$size.png"
done
