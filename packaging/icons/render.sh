#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Renders every bitmap icon from the one drawing, org.talvexaide.TalvexAide.svg.
# The results are committed; run this again only after changing the drawing.
# Needs rsvg-convert (librsvg2-bin) and icotool (icoutils).
set -euo pipefail
cd "$(dirname "$0")"
svg=org.talvexaide.TalvexAide.svg
resources=../../resources

# The hicolor theme sizes that desktops look up.
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$svg" -o "hicolor/${size}x${size}/apps/org.talvexaide.TalvexAide.png"
done

# The browser edition's icons for a phone's home screen: 192 and 512 pixels,
# and a maskable one, the drawing within the middle 70 % on the page's
# panel yellow, so that any mask a launcher cuts leaves it whole.
mkdir -p web
for size in 192 512; do
  rsvg-convert -w "$size" -h "$size" "$svg" -o "web/talvex-aide-$size.png"
done
rsvg-convert -w 358 -h 358 --page-width 512 --page-height 512 --left 77 --top 77 -b '#ffffe1' "$svg" -o web/talvex-aide-maskable-512.png

# The window's own icon is built from some of these sizes (WINDOW_ICON_SIZES
# in src/app/CMakeLists.txt).

# The Windows executable's icon; the 256 px image is stored as PNG, as Windows expects.
icotool -c -o "$resources/talvex-aide.ico" \
  hicolor/{16x16,24x24,32x32,48x48,64x64}/apps/org.talvexaide.TalvexAide.png \
  -r hicolor/256x256/apps/org.talvexaide.TalvexAide.png
