#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Reads the program the way a screen reader does, in a desktop session of its
# own: a private D-Bus session bus, from which the AT-SPI bus and registry
# start on demand, and a virtual X display (started by the script). Needs no
# session of the machine's.
# Usage: run-screen-reader-test.sh <talvex-aide executable>
# The Debian python3, where python3-gi installs the AT-SPI bindings; -B
# leaves no bytecode in the source tree.
set -eu
unset AT_SPI_BUS_ADDRESS DBUS_SESSION_BUS_ADDRESS
here=$(dirname "$0")
exec dbus-run-session -- /usr/bin/python3 -B "$here/screen_reader_view.py" "$@"
