#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Usage: scripts/check-test-selection.sh PRESET [CTEST_ARGUMENTS...]
# Fails, in one line naming the preset and the arguments, when the arguments
# select no test of test preset PRESET; silent otherwise. ./test.sh runs it
# before each preset's tests, once the preset is built (GoogleTest's cases are
# listed by the build), so that a pattern matching no test there, a mistyped
# one included, stops the run with a hint instead of passing with no test
# run. It lists the tests with ctest --preset PRESET -N, from the current
# folder as ctest does. TALVEX_PRESETS_WITH_TESTS names the presets where the
# same arguments did select tests, for the hint to offer running only those.
set -euo pipefail

preset="$1"
shift

listing=$(ctest --preset "$preset" -N "$@" 2>&1) || {
  printf '%s\n' "$listing" >&2
  exit 1
}
total=$(sed -n 's/^Total Tests: \([0-9][0-9]*\)$/\1/p' <<<"$listing" | tail -n 1)
if [ -z "$total" ]; then
  printf '%s\n' "$listing" >&2
  echo "test.sh: ctest --preset $preset -N listed no count of tests" >&2
  exit 1
fi
[ "$total" -gt 0 ] && exit 0

# The arguments as they would be typed again.
shown=""
if [ $# -gt 0 ]; then
  shown=$(printf ' %q' "$@")
fi
with_tests="${TALVEX_PRESETS_WITH_TESTS:-}"
if [ $# -eq 0 ]; then
  echo "test.sh: preset $preset has no test at all; is its build complete?" >&2
elif [ -n "$with_tests" ]; then
  echo "test.sh: no test of preset $preset matches${shown}; to run only the presets that have such tests, name them: ./test.sh $with_tests$shown" >&2
else
  echo "test.sh: no test of preset $preset matches${shown}; check the arguments, or name the presets to run before them: ./test.sh PRESET...$shown" >&2
fi
exit 1
