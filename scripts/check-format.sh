#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Checks that every tracked C++ file is laid out as .clang-format says, without
# changing any: fails, naming the files that differ. The layout depends on the
# clang-format version, so the one of Debian 12 (14) is used when present.
# To fix a file: clang-format -i <file>.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format-14
command -v "$format" >/dev/null || format=clang-format

mapfile -t files < <(git ls-files '*.cpp' '*.h')
# --dry-run --Werror reports every difference as an error naming its file.
if report=$("$format" --dry-run --Werror "${files[@]}" 2>&1); then
  echo "Format: all ${#files[@]} C++ files match .clang-format ($("$format" --version | grep -o 'version [0-9.]*'))."
  exit 0
fi
mapfile -t differing < <(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if [ ${#differing[@]} -eq 0 ]; then
  echo "$report" >&2   # clang-format failed for another reason
  exit 1
fi
echo "Format: ${#differing[@]} of ${#files[@]} C++ files differ from .clang-format (fix with clang-format -i):" >&2
printf '  %s\n' "${differing[@]}" >&2
exit 1
