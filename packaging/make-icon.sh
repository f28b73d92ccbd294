#!/usr/bin/env bash
# Draws the program's icon (a paint palette with four drops of colour) with ImageMagick at
# 256 pixels and scales it down to the menu sizes: packaging/icons/NxN/tintwick.png.
# packaging/tintwick.svg is the same drawing for any size; keep the two alike.
set -euo pipefail
out="${1:-$(dirname "$0")/icons}"
mkdir -p "$out/256x256"
convert -size 256x256 xc:none \
    -fill '#f4d7a1' -stroke '#8a5a2b' -strokewidth 8 \
    -draw "path 'M 128,24 C 214,24 244,84 236,134 C 228,180 188,176 168,170 C 146,163 138,186 150,206 C 162,228 140,238 118,236 C 54,232 16,188 20,128 C 24,66 66,24 128,24 Z'" \
    -stroke '#5a3a1b' -strokewidth 4 \
    -fill '#e8344e' -draw "circle 78,92 98,92" \
    -fill '#ffc21a' -draw "circle 132,68 152,68" \
    -fill '#2bb24c' -draw "circle 186,96 206,96" \
    -fill '#2a7de1' -draw "circle 70,156 90,156" \
    -fill '#f4d7a1' -draw "circle 126,148 138,148" \
    -stroke none -fill 'rgba(255,255,255,0.7)' \
    -draw "circle 72,86 78,86" -draw "circle 126,62 132,62" \
    -draw "circle 180,90 186,90" -draw "circle 64,150 70,150" \
    -depth 8 "$out/256x256/tintwick.png"
for size in 16 32 48 64 128; do
    mkdir -p "$out/${size}x$size"
    convert "$out/256x256/tintwick.png" -filter Lanczos -resize "${size}x$size" -depth 8 \
        -strip "$out/${size}x$size/tintwick.png"
done
