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

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
tries=0
until [ -s "$work/display" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
DISPLAY=:$(cat "$work/display")
export DISPLAY
unset WAYLAND_DISPLAY

# The window manager runs its start-up command once it manages the screen.
openbox --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
manager=$!
tries=0
until [ -e "$work/managed" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "openbox did not start:" >&2
    cat "$work/openbox.log" >&2
    exit 1
  fi
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"
