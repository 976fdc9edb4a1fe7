#!/usr/bin/env bash
# Renders the hicolor PNGs from the one drawing, quorvel.svg. Run it after
# changing the drawing and commit the PNGs; it needs rsvg-convert (Debian
# package librsvg2-bin), which the build itself does not.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 22 24 32 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" quorvel.svg --output "$size.png"
done
