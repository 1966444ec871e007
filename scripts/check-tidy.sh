#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Runs clang-tidy with the checks of .clang-tidy over our sources, two files at
# a time, with the compile commands of a configured build folder; any finding
# fails the run. Configure first (cmake --preset dev writes
# build/compile_commands.json).
#
#   scripts/check-tidy.sh [folder...]   default: src fuzz tools bench tests
#
# TALVEX_BUILD_DIR picks another build folder (build-asan for the clang build).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${TALVEX_BUILD_DIR:-build}"
tidy=clang-tidy-14
command -v "$tidy" >/dev/null || tidy=clang-tidy
database="$build_dir/compile_commands.json"
if [ ! -f "$database" ]; then
  echo "No $database: configure first (cmake --preset dev)." >&2
  exit 1
fi

folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src fuzz tools bench tests)
# The tracked sources of those folders that the build compiles (the benchmarks
# and tests only when configured with them).
mapfile -t files < <(comm -12 \
  <(git ls-files -- "${folders[@]/%//*.cpp}" | sort) \
  <(python3 -c 'import json, os, sys
for entry in json.load(open(sys.argv[1])):
    print(os.path.relpath(os.path.join(entry["directory"], entry["file"])))' "$database" | sort -u))
if [ ${#files[@]} -eq 0 ]; then
  echo "No sources of ${folders[*]} in $database." >&2
  exit 1
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# The build's commands without its precompiled headers: clang-tidy cannot read
# GCC's, and every file includes what it uses anyway.
mkdir "$logs/database"
python3 -c 'import json, re, sys
entries = json.load(open(sys.argv[1]))
for entry in entries:
    command = entry["command"]
    command = re.sub(r" -Xclang -include-pch -Xclang \S+| -Xclang -include -Xclang \S+cmake_pch\.hxx", "", command)
    command = re.sub(r" -include \S+cmake_pch\.hxx| -Winvalid-pch", "", command)
    entry["command"] = command
json.dump(entries, open(sys.argv[2], "w"), indent=1)' "$database" "$logs/database/compile_commands.json"
# One log per file, shown in order afterwards, so two runs never interleave.
status=0
printf '%s\n' "${files[@]}" | xargs -P 2 -I{} sh -c \
  '"$1" -p "$2" --quiet --use-color=false --warnings-as-errors="*" "$3" >"$4/$(echo "$3" | tr / _).log" 2>&1' \
  _ "$tidy" "$logs/database" {} "$logs" || status=$?
for f in "${files[@]}"; do
  log="$logs/$(echo "$f" | tr / _).log"
  # Drop the summary lines ("N warnings generated.") of clean files.
  grep -vE '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' "$log" || true
done
# A finding in a header shows once per file including it: count each once.
findings=$(cat "$logs"/*.log | grep -oE '^[^ ]+:[0-9]+:[0-9]+: (warning|error): .*\[[^]]+\]$' \
  | sed 's/,-warnings-as-errors\]$/]/' | sort -u || true)
if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
  echo "Tidy: $(grep -c . <<<"$findings") findings in ${#files[@]} files, by check:" >&2
  grep -oE '\[[^]]+\]$' <<<"$findings" | sort | uniq -c | sort -rn >&2
  exit 1
fi
echo "Tidy: no findings in ${#files[@]} files."
