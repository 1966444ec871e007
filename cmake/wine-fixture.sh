#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# The Wine fixture of the Windows tests (cmake/TalvexWine.cmake), run by ctest
# in the Wine environment it gives the tests:
#   wine-fixture.sh start WINESERVER WINEBOOT   makes the prefix, and leaves a
#       server and the prefix's services up for the test programs;
#   wine-fixture.sh stop WINESERVER             stops them, and waits until they are gone.
set -eu
action="$1"
wineserver="$2"

case "$action" in
start)
  wineboot="$3"
  mkdir -p "$WINEPREFIX"
  # Wine's output goes to a file: the server and the services it leaves
  # running would otherwise hold ctest's pipe open, and ctest wait on them.
  # The server outlives the last test program by 30 s, so that a run cut
  # short leaves nothing running for long.
  log="$WINEPREFIX/fixture.log"
  if ! { "$wineserver" -p30 && "$wineboot" -i; } </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    exit 1
  fi
  ;;
stop)
  "$wineserver" -k 2>/dev/null || true # no server left to stop: it is stopped
  "$wineserver" -w
  ;;
*)
  echo "wine-fixture.sh: start or stop, not '$action'" >&2
  exit 2
  ;;
esac
