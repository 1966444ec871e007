#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs what is missing, checks the layout of the C++ files
# (scripts/check-format.sh), then builds and runs the tests of test presets of
# CMakePresets.json through ctest, headless, one preset after the other:
#  dev       the developer build (into build/, benchmarks included so they
#            keep compiling);
#  portable  the rules library, the tabs and their tests with extended
#            precision computed by integer arithmetic, as on platforms without
#            the x87 format (into build-portable/);
#  windows   the rules library, the tabs and their tests cross-compiled for
#            Windows with mingw-w64 and run under Wine, which ctest starts and
#            stops around them (windows-portable: the same with the integer
#            arithmetic);
#  wasm      the rules library, the tabs and their tests compiled to
#            WebAssembly with Emscripten and run under Node, with the
#            talvex-rules package and the browser edition built over them
#            (into build-wasm/);
#  web       the browser edition (web/app) in Debian's headless Chromium,
#            driven by playwright-core;
#  asan      the sanitizer build (clang into build-asan/) with AddressSanitizer,
#            LeakSanitizer and UndefinedBehaviorSanitizer, where any report
#            fails the test, and a longer monkey run.
# Usage: ./test.sh [PRESET...] [CTEST_ARGUMENTS...]
# Only the presets named first are built and tested, in that order (e.g.
# ./test.sh dev -R window); with none named, dev, portable, windows, wasm,
# web and asan, where TALVEX_SKIP_WINDOWS=1 leaves out windows,
# TALVEX_SKIP_WASM=1 wasm and web, TALVEX_SKIP_WEB=1 web and
# TALVEX_SKIP_SANITIZERS=1 asan (windows-portable runs only when named).
# mingw-w64 and Wine are installed only for a Windows preset, Emscripten and
# npm only for wasm and web, Chromium only for web. The arguments after the presets go to
# every ctest, which runs as many tests at once as the machine has cores.
# When they select no test of a preset (a mistyped pattern, or one for tests
# that preset lacks), the run stops there with one line saying so, before that
# preset's tests (scripts/check-test-selection.sh).
set -euo pipefail
cd "$(dirname "$0")"

# The test presets this script runs, in this order when none is named.
default_presets=(dev portable windows wasm web asan)
known_presets=(dev portable windows windows-portable wasm web asan)

# Whether $1 is one of the words after it.
among() {
  local word="$1" each; shift
  for each in "$@"; do
    [ "$each" = "$word" ] && return 0
  done
  return 1
}

# Whether the tests of preset $1 are Windows programs, run under Wine.
under_wine() { [[ $1 == windows* ]]; }

presets=()
while [ $# -gt 0 ] && [[ $1 != -* ]]; do
  if ! among "$1" "${known_presets[@]}"; then
    echo "test.sh: '$1' is not a test preset; the test presets are ${known_presets[*]} (usage: ./test.sh [PRESET...] [CTEST_ARGUMENTS...])" >&2
    exit 2
  fi
  among "$1" "${presets[@]}" || presets+=("$1")
  shift
done
if [ ${#presets[@]} -eq 0 ]; then
  for preset in "${default_presets[@]}"; do
    if [ "$preset" = windows ] && [ "${TALVEX_SKIP_WINDOWS:-0}" = 1 ]; then
      echo "== Windows build skipped (TALVEX_SKIP_WINDOWS=1)"
    elif [ "$preset" = wasm ] && [ "${TALVEX_SKIP_WASM:-0}" = 1 ]; then
      echo "== WebAssembly build skipped (TALVEX_SKIP_WASM=1)"
    elif [ "$preset" = web ] && { [ "${TALVEX_SKIP_WASM:-0}" = 1 ] || [ "${TALVEX_SKIP_WEB:-0}" = 1 ]; }; then
      echo "== browser tests skipped (TALVEX_SKIP_WASM=1 or TALVEX_SKIP_WEB=1)"
    elif [ "$preset" = asan ] && [ "${TALVEX_SKIP_SANITIZERS:-0}" = 1 ]; then
      echo "== sanitizer build skipped (TALVEX_SKIP_SANITIZERS=1)"
    else
      presets+=("$preset")
    fi
  done
fi

source scripts/setup.sh

# Runs "$@" and reports how long it took under the name $1.
timed() {
  local name="$1"; shift
  local start=$SECONDS
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

# One test per core at a time.
ctest_jobs=(--parallel "$(nproc)")

packages=("${TALVEX_RUN_PACKAGES[@]}" "${TALVEX_TEST_PACKAGES[@]}")
if among wasm "${presets[@]}" || among web "${presets[@]}"; then
  # npm too: the wasm build installs the page's packages and packs talvex-rules.
  packages+=("${TALVEX_WASM_PACKAGES[@]}")
  mapfile -t npm_packages < <(talvex_npm_packages)
  packages+=("${npm_packages[@]}")
fi
if among web "${presets[@]}"; then
  packages+=("${TALVEX_WEB_PACKAGES[@]}")
fi
for preset in "${presets[@]}"; do
  if under_wine "$preset"; then
    packages+=("${TALVEX_WINDOWS_PACKAGES[@]}")
    break
  fi
done
timed "packages" talvex_install_missing "${packages[@]}"
timed "format check" scripts/check-format.sh

with_tests=()   # the presets so far where the arguments select tests
for preset in "${presets[@]}"; do
  if [ "$preset" = web ]; then
    # The page is built in the wasm preset's folder, over its module.
    timed "build ($preset)" talvex_build_preset web wasm
  else
    timed "build ($preset)" talvex_build_preset "$preset"
  fi
  TALVEX_PRESETS_WITH_TESTS="${with_tests[*]}" scripts/check-test-selection.sh "$preset" "$@"
  with_tests+=("$preset")
  timed "tests ($preset)" ctest --preset "$preset" "${ctest_jobs[@]}" "$@"
done
