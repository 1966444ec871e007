#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# The program's options, run with no display at all: each must answer on the
# terminal and exit without reaching for the window system. Without an option
# the program says in one line that no display could be opened, and exits 1.
# Usage: check-command-line.sh <program> <version> <a record the window made>
set -uo pipefail
program=$1 version=$2 window_record=$3
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

failures=0
# expected exit code | stream (out/err: contains the text; err-only: is just
# the text) | text | arguments
check() {
  local want_status=$1 stream=$2 want_text=$3; shift 3
  local out err status
  out=$(mktemp) err=$(mktemp)
  timeout 20 "$program" "$@" >"$out" 2>"$err"
  status=$?
  local got; [ "$stream" = out ] && got=$(cat "$out") || got=$(cat "$err")
  local pattern="*$want_text*"; [ "$stream" = err-only ] && pattern=$want_text
  # shellcheck disable=SC2053 # a pattern on purpose
  if [ $status -ne "$want_status" ] || [[ "$got" != $pattern ]]; then
    echo "FAIL: talvex-aide $*: exit $status (want $want_status), std$stream:"
    cat "$out" "$err"
    failures=$((failures + 1))
  fi
  rm -f "$out" "$err"
}

check 0 out "Usage:"                         --help
check 0 out "--version"                      -h
check 0 out "Talvex Aide $version"           --version
check 0 out "Talvex Aide $version"           -v
check 1 err "Unknown option 'bogus'"         --bogus
check 1 err "Unknown option 'bogus'"         --version --bogus
check 1 err "unexpected argument 'game.sav'" game.sav
# A Qt option is accepted and left to Qt, so the help still answers.
check 0 out "Usage:"                         -platform offscreen --help

# --check-record answers without a display: 0 for a record that holds, 1 for
# one whose action shows other than it says, 2 for no record or no file, and
# 2 for a mistyped command line asking for a check. The records press a
# button that stops before rolling, so their lines hold error boxes alone.
records=$(mktemp -d)
trap 'rm -rf "$records"' EXIT
record() {
  printf '%s\n' 'Talvex Aide dice record, format 1' 'phrase amber fox 42' 'separator .' 'text tAttCF 12a' \
    'step udAttAR 1' 'press bResolveCombat' "! $1" >"$records/$2"
}
record "'12a' is not a valid floating point value." holds.txt
record "'12a' is not a valid integer value." differs.txt
printf 'Talvex Aide dice record, format 2\n' >"$records/newer.txt"
check 0 out "The record holds: 3 actions, every result follows from the phrase." --check-record "$records/holds.txt"
check 0 out "The record holds: 3 actions" --check-record - <"$records/holds.txt"
check 1 out "Line 6 (press bResolveCombat): the dice give '! '12a' is not a valid floating point value.', the record says '! '12a' is not a valid integer value.'." \
  --check-record "$records/differs.txt"
check 2 out "The record cannot be read: line 1: a dice record of format 2" --check-record "$records/newer.txt"
check 2 err "cannot read $records/none.txt" --check-record "$records/none.txt"
check 2 out "at most 16 MiB" --check-record /dev/zero   # read no further than a record can be
# The record a game in the window makes (test_sealed_dice), and the same with
# one result changed.
check 0 out "The record holds: 15 actions, every result follows from the phrase." --check-record "$window_record"
sed 's/^| Combat Odds: 2:1$/| Combat Odds: 3:1/' "$window_record" >"$records/window-changed.txt"
check 1 out "Line 14 (press bResolveCombat): the dice give" --check-record "$records/window-changed.txt"
check 2 err "Missing value after '--check-record'" --check-record
check 2 err "unexpected argument 'game.sav'" --check-record "$records/holds.txt" game.sav

# No display, none reachable: one line instead of Qt's abort (exit 134).
how="Run it from a desktop session, or start a virtual display first (apt-get install xvfb; Xvfb :99 & export DISPLAY=:99)."
check 1 err-only "Talvex Aide: no display could be opened (DISPLAY is not set). $how"
DISPLAY=:77 check 1 err-only "Talvex Aide: no display could be opened (DISPLAY=:77 cannot be reached). $how"

[ $failures -eq 0 ] || { echo "$failures case(s) failed" >&2; exit 1; }
