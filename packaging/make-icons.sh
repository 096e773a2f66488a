#!/usr/bin/env bash
# Renders the program's SVG icon into the PNG sizes that desktops look for,
# laid out as the hicolor icon theme wants them:
#   make-icons.sh ICON.svg OUTDIR  ->  OUTDIR/<n>x<n>/apps/<name>.png
# Needs rsvg-convert (librsvg2-bin).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 ICON.svg OUTDIR" >&2
  exit 2
fi
svg=$1
out=$2
name=$(basename "$svg" .svg)

for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$out/${size}x${size}/apps"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio \
    --output "$out/${size}x${size}/apps/$name.png" "$svg"
done
