#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs what is missing, checks the layout of the C++ files
# (scripts/check-format.sh), then runs the tests through ctest, headless:
#  1. the developer build (preset dev, into build/, benchmarks included so
#     they keep compiling);
#  2. the rules library and its tests with extended precision computed by
#     integer arithmetic, as on platforms without the x87 format (preset
#     portable, into build-portable/);
#  3. the rules library and its tests cross-compiled for Windows with
#     mingw-w64 and run under Wine (preset windows; windows-portable, the same
#     with the integer arithmetic, is there to run by hand);
#  4. the sanitizer build (preset asan, clang into build-asan/) with
#     AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, where any
#     report fails the test, and a longer monkey run.
# TALVEX_SKIP_WINDOWS=1 leaves out the third part, TALVEX_SKIP_SANITIZERS=1
# the fourth. ctest runs as many tests at once as the machine has cores.
# Extra arguments go to every ctest (e.g. ./test.sh -R window).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

# Runs "$@" and reports how long it took under the name $1.
timed() {
  local name="$1"; shift
  local start=$SECONDS
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

# The environment that test preset $1 of CMakePresets.json gives its tests, one
# NAME=VALUE a line, with ${sourceDir} replaced by this folder. The Wine
# settings are written there only, for ctest, and read from there for what
# this script runs under Wine itself. Any other macro in a value fails.
preset_environment() {
  python3 - "$1" "$PWD" <<'EOF'
import json, re, sys
name, source_dir = sys.argv[1:]
with open("CMakePresets.json") as f:
    presets = {p["name"]: p for p in json.load(f)["testPresets"]}
def environment(name):
    # The first parent wins over later ones, the preset itself over them all.
    parents = presets[name].get("inherits", [])
    env = {}
    for parent in reversed([parents] if isinstance(parents, str) else parents):
        env.update(environment(parent))
    env.update(presets[name].get("environment", {}))
    return env
for key, value in environment(name).items():
    if value is None:  # null takes back what a parent set
        continue
    value = value.replace("${sourceDir}", source_dir)
    if re.search(r"\$\w*\{", value):
        sys.exit(f"test.sh: only ${{sourceDir}} is replaced here, in {key} of test preset {name}: {value}")
    print(f"{key}={value}")
EOF
}

# One test per core at a time.
ctest_jobs=(--parallel "$(nproc)")

windows=1
[ "${TALVEX_SKIP_WINDOWS:-0}" = 1 ] && windows=0
packages=("${TALVEX_RUN_PACKAGES[@]}" "${TALVEX_TEST_PACKAGES[@]}")
[ $windows = 1 ] && packages+=("${TALVEX_WINDOWS_PACKAGES[@]}")
timed "packages" talvex_install_missing "${packages[@]}"
timed "format check" scripts/check-format.sh
timed "build (dev)" talvex_build_preset dev
timed "tests (dev)" ctest --preset dev "${ctest_jobs[@]}" "$@"
timed "build (portable)" talvex_build_preset portable
timed "tests (portable)" ctest --preset portable "${ctest_jobs[@]}" "$@"

if [ $windows = 1 ]; then
  # Wine's server and the prefix's services stay up between the test programs
  # (in the environment the windows test preset gives them): otherwise each
  # program starts them anew, a second or more apiece. The prefix is made
  # first, with no ctest waiting on the output of the services it leaves
  # running.
  environment=$(preset_environment windows)
  mapfile -t wine_env <<<"$environment"
  for setting in "${wine_env[@]}"; do
    if [[ $setting == WINEPREFIX=* ]]; then mkdir -p "${setting#WINEPREFIX=}"; fi
  done
  trap 'env "${wine_env[@]}" wineserver -k 2>/dev/null || true' EXIT
  env "${wine_env[@]}" wineserver -p
  timed "Wine prefix" env "${wine_env[@]}" sh -c 'wineboot -i >/dev/null 2>&1'
  timed "build (windows)" talvex_build_preset windows
  timed "tests (windows, Wine)" ctest --preset windows "${ctest_jobs[@]}" "$@"
  env "${wine_env[@]}" wineserver -k || true
  trap - EXIT
else
  echo "== Windows build skipped (TALVEX_SKIP_WINDOWS=1)"
fi

if [ "${TALVEX_SKIP_SANITIZERS:-0}" = 1 ]; then
  echo "== sanitizer build skipped (TALVEX_SKIP_SANITIZERS=1)"
  exit 0
fi
timed "build (asan)" talvex_build_preset asan
timed "tests (asan)" ctest --preset asan "${ctest_jobs[@]}" "$@"
