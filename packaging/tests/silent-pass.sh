#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Runs a validator and fails when it says anything at all: desktop-file-validate,
# for one, exits 0 on warnings and even on errors it calls "fatal in the future".
out=$("$@" 2>&1)
status=$?
if [ $status -ne 0 ] || [ -n "$out" ]; then
  printf '%s\n' "$out"
  echo "FAIL: $* (exit $status)" >&2
  exit 1
fi
