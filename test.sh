#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Installs what is missing, checks the layout of the C++ files
# (scripts/check-format.sh), then runs every test twice through ctest, headless:
#  1. the developer build (preset dev, into build/, benchmarks included so
#     they keep compiling);
#  2. the sanitizer build (preset asan, clang into build-asan/) with
#     AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, where any
#     report fails the test, and a longer monkey run.
# TALVEX_SKIP_SANITIZERS=1 runs the first part only. Extra arguments go to
# ctest in both parts (e.g. ./test.sh -R window).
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

talvex_install_missing "${TALVEX_RUN_PACKAGES[@]}" "${TALVEX_TEST_PACKAGES[@]}"
timed "format check" scripts/check-format.sh
timed "build (dev)" talvex_build_preset dev
timed "tests (dev)" ctest --preset dev "$@"

if [ "${TALVEX_SKIP_SANITIZERS:-0}" = 1 ]; then
  echo "== sanitizer build skipped (TALVEX_SKIP_SANITIZERS=1)"
  exit 0
fi
timed "build (asan)" talvex_build_preset asan
timed "tests (asan)" ctest --preset asan "$@"
