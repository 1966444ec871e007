#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Usage: check-test-selection-test.sh <scripts/check-test-selection.sh>
# The check ./test.sh makes before each preset's tests, on a stand-in project
# of its own: presets whose build folders hold hand-written lists of tests.
# Nothing is configured or built, no build folder of ours is touched, and the
# check only lists tests (ctest -N), so it cannot start this suite again.
set -euo pipefail
check="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

cat >CMakePresets.json <<'JSON'
{
  "version": 6,
  "configurePresets": [
    {"name": "core", "binaryDir": "${sourceDir}/build-core"},
    {"name": "window", "binaryDir": "${sourceDir}/build-window"},
    {"name": "empty", "binaryDir": "${sourceDir}/build-empty"}
  ],
  "testPresets": [
    {"name": "core", "configurePreset": "core"},
    {"name": "window", "configurePreset": "window"},
    {"name": "empty", "configurePreset": "empty"}
  ]
}
JSON
mkdir build-core build-window build-empty
printf 'add_test(core.dice /bin/true)\nadd_test(core.tables /bin/true)\n' >build-core/CTestTestfile.cmake
printf 'add_test(window.air /bin/true)\nset_tests_properties(window.air PROPERTIES LABELS gui)\n' \
    >build-window/CTestTestfile.cmake

failures=0
# expect STATUS WITH_TESTS OUTPUT PRESET [ARGUMENTS...]: the check of PRESET
# with ARGUMENTS, given TALVEX_PRESETS_WITH_TESTS=WITH_TESTS, exits with
# STATUS and prints exactly OUTPUT (nothing when empty).
expect() {
  local status="$1" with_tests="$2" output="$3" actual_output actual_status=0
  shift 3
  actual_output=$(TALVEX_PRESETS_WITH_TESTS="$with_tests" "$check" "$@" 2>&1) || actual_status=$?
  if [ "$actual_status" != "$status" ] || [ "$actual_output" != "$output" ]; then
    printf 'FAIL: %s\n  expected exit %s and: %s\n  got exit %s and: %s\n' \
        "$*" "$status" "$output" "$actual_status" "$actual_output" >&2
    failures=$((failures + 1))
  fi
}

# Arguments selecting some of the preset's tests pass silently.
expect 0 "" "" core
expect 0 "" "" core -R core.dice
expect 0 "" "" core -E tables
expect 0 "" "" window -L gui

# Arguments selecting none fail in one line naming the preset and the
# arguments as they would be typed again, with the presets that do have such
# tests when some are known.
expect 1 "" "test.sh: no test of preset core matches -R window; check the arguments, or name the presets to run before them: ./test.sh PRESET... -R window" \
    core -R window
expect 1 "window" "test.sh: no test of preset core matches -R window; to run only the presets that have such tests, name them: ./test.sh window -R window" \
    core -R window
expect 1 "dev asan" "test.sh: no test of preset core matches -L gui --output-on-failure; to run only the presets that have such tests, name them: ./test.sh dev asan -L gui --output-on-failure" \
    core -L gui --output-on-failure
expect 1 "" "test.sh: no test of preset window matches -R air\\ combat; check the arguments, or name the presets to run before them: ./test.sh PRESET... -R air\\ combat" \
    window -R "air combat"
expect 1 "" "test.sh: no test of preset core matches -E core; check the arguments, or name the presets to run before them: ./test.sh PRESET... -E core" \
    core -E core
# A preset with no test at all, named alone.
expect 1 "" "test.sh: preset empty has no test at all; is its build complete?" empty

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
echo "All cases passed."
