#!/usr/bin/env bash
# Puts the two SPDX lines (licence and copyright) at the top of every tracked
# source, build and script file that lacks them: after a #! line or an XML
# declaration when there is one. Safe to run again: files that already name
# an SPDX licence are left alone. Prints each file it changes.
set -euo pipefail
cd "$(dirname "$0")/.."

licence="SPDX-License-Identifier: MIT"
holder="SPDX-FileCopyrightText: 2026 The Talvex Aide developers"

# The comment form of each kind of file; other files (layouts, images, the
# desktop entry, the Debian files) are skipped.
comment_style() {
  case "$1" in
    *.cpp | *.h) echo slashes ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | .ci/*) echo hash ;;
    *.svg | *.metainfo.xml) echo xml ;;
    *) echo none ;;
  esac
}

git ls-files | while IFS= read -r file; do
  style=$(comment_style "$file")
  [ "$style" = none ] && continue
  grep -q "SPDX-License-Identifier" "$file" && continue
  case "$style" in
    slashes) header="// $licence"$'\n'"// $holder" ;;
    hash) header="# $licence"$'\n'"# $holder" ;;
    xml) header="<!-- $licence -->"$'\n'"<!-- $holder -->" ;;
  esac
  first=$(head -n 1 "$file")
  tmp=$(mktemp)
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    { printf '%s\n%s\n' "$first" "$header"; tail -n +2 "$file"; } >"$tmp"
  else
    { printf '%s\n' "$header"; cat "$file"; } >"$tmp"
  fi
  cat "$tmp" >"$file" # keeps the file's mode (scripts stay executable)
  rm -f "$tmp"
  echo "$file"
done
