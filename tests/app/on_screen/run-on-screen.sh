#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Runs a window test program as a player meets the window: on a virtual X
# screen of the given size, with a window manager framing and placing the
# windows, as on a desktop. Needs no display of the machine's.
# Usage: run-on-screen.sh <width>x<height> <test program> [arguments]
set -eu
size=$1
shift
work=$(mktemp -d)
server=
manager=
cleanup() {
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Waits up to ten seconds for file $1 to have been written by process $2,
# named $3 in the message, whose output is in $4.
wait_for() {
  tries=0
  until [ -s "$1" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 100 ] || ! kill -0 "$2" 2>/dev/null; then
      echo "$3 did not start:" >&2
      cat "$4" >&2
      exit 1
    fi
    sleep 0.1
  done
}

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
wait_for "$work/display" "$server" Xvfb "$work/xvfb.log"
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

# The window manager runs its start-up command once it manages the screen.
openbox --startup "sh -c 'echo managed >$work/managed'" >"$work/openbox.log" 2>&1 &
manager=$!
wait_for "$work/managed" "$manager" openbox "$work/openbox.log"
QT_QPA_PLATFORM=xcb "$@"
