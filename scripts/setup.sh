#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Talvex Aide developers
# Shared by run.sh and test.sh: installs the Debian packages that are missing,
# then configures and builds by a preset of CMakePresets.json. Sourced, not run.

# What building and running the program needs (./run.sh).
TALVEX_RUN_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets, uic and moc
  qt6-qpa-plugins                             # the xcb and offscreen platforms
  libfontconfig-dev                           # the font configuration, read early at start-up
  fonts-liberation2                           # a plain sans-serif face with the classic metrics
)

# What the tests add to it (./test.sh).
TALVEX_TEST_PACKAGES=(
  libgtest-dev libbenchmark-dev               # tests and benchmarks
  qt6-base-private-dev                        # the platform accessibility switch of the accessibility test
  # The screen reader test (tests/app/screen_reader): the program on a virtual
  # X display, a private D-Bus session with the AT-SPI bus and registry, and
  # a client reading it through libatspi from Python; xdotool gives the
  # window the keyboard, as no window manager runs there.
  xvfb xdotool dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  openbox                                     # the window manager of the tests on a laptop's screen (tests/app/on_screen)
  clang libclang-rt-14-dev llvm               # the sanitizer build: clang, its sanitizer and libFuzzer
                                              # runtimes, llvm-symbolizer for readable reports
  clang-format clang-tidy                     # scripts/check-format.sh and scripts/check-tidy.sh
  # Checks of the desktop entry, the AppStream data and the Debian package
  # (dpkg-dev computes its dependencies and gives Debian's build flags).
  desktop-file-utils appstream lintian dpkg-dev
  python3                                     # scripts/check-tidy.sh and bench/startup.py
)

# What the Windows presets of the tests add (./test.sh windows or
# windows-portable, and a run naming no preset unless TALVEX_SKIP_WINDOWS=1):
# the mingw-w64 cross compiler for 64-bit Windows with POSIX threads, and Wine
# to run its programs. GoogleTest is built from the sources of libgtest-dev.
TALVEX_WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wine wine64
)

# What the WebAssembly part of the tests adds (./test.sh wasm, and a run naming
# no preset unless TALVEX_SKIP_WASM=1): Emscripten, whose optimiser needs the
# acorn parser (found through NODE_PATH, set by the wasm preset), and Node.js
# to run its programs.
TALVEX_WASM_PACKAGES=(
  emscripten node-acorn nodejs
)

# What the browser tests add (./test.sh web, and a run naming no preset
# unless TALVEX_SKIP_WEB=1): Debian's Chromium, which playwright-core drives
# headless; no browser is downloaded.
TALVEX_WEB_PACKAGES=(
  chromium
)

# npm for the page's packages (web/app): Debian's, unless one is on the path.
talvex_npm_packages() {
  command -v npm >/dev/null || echo npm
}

# Installs those of the packages named as arguments that are missing.
talvex_install_missing() {
  local missing=()
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; return 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds by build preset $1 in the folder of configure preset $2 (by default
# of the same name), configuring it first.
talvex_build_preset() {
  local preset="$1" configure="${2:-$1}"
  cmake --preset "$configure" >/dev/null
  cmake --build --preset "$preset" --parallel
}
