#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Builds the Debian package, talvex-aide_<version>-1_<arch>.deb, in build-deb/:
# an optimised build with the compiler and linker flags Debian builds its own
# packages with (hardening included), then cpack. Install it with
#   sudo apt install ./build-deb/talvex-aide_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
talvex_install_missing "${TALVEX_RUN_PACKAGES[@]}" dpkg-dev

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=None -DTALVEX_BUILD_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build build-deb --parallel
cd build-deb
rm -f talvex-aide_*.deb
cpack -G DEB
