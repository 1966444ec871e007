#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs the build into a scratch prefix and checks that exactly the expected
# files land in their freedesktop.org places, that every icon has its size, and
# that the desktop entry, icon and AppStream data name one another.
# Usage: check-install.sh <build folder> <version>
set -euo pipefail
build=$1 version=$2
id=org.talvexaide.TalvexAide
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

fail() { echo "FAIL: $*" >&2; exit 1; }

icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  games/talvex-aide
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man6/talvex-aide.6.gz
  share/doc/talvex-aide/LICENSE
)
for size in "${icon_sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
diff <(printf '%s\n' "${expected[@]}" | sort) <(find . -type f -printf '%P\n' | sort) \
  || fail "installed files differ from the expected list (< missing, > unexpected)"

[ -x games/talvex-aide ] || fail "the program is not executable"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
for size in "${icon_sizes[@]}"; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x${height}"
done

grep -qx "Icon=$id" share/applications/$id.desktop || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=talvex-aide" share/applications/$id.desktop || fail "the desktop entry does not start talvex-aide"
grep -q "<id>$id</id>" share/metainfo/$id.metainfo.xml || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" share/metainfo/$id.metainfo.xml \
  || fail "the AppStream data does not launch $id.desktop"
grep -q "<release version=\"$version\"" share/metainfo/$id.metainfo.xml \
  || fail "the AppStream data has no release $version"
gzip -dc share/man/man6/talvex-aide.6.gz | grep -q "^\.TH TALVEX-AIDE 6 .*Talvex Aide $version" \
  || fail "the manual page is not section 6 of version $version"
grep -q "Permission is hereby granted" share/doc/talvex-aide/LICENSE || fail "LICENSE is not the licence"
