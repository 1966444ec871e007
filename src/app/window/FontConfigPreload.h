// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <thread>

namespace talvex::app {

// Reading the desktop's font configuration (fontconfig parses some dozens of
// XML files) is the largest single cost of opening the window, and it needs
// nothing from Qt. Made before QApplication, this starts it on a thread of its
// own, so that it runs while QApplication connects to the display; wait()
// before the first widget asks for a font, and Qt finds the work done.
// Without fontconfig (Windows, macOS) it does nothing.
class FontConfigPreload {
public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void wait();

private:
    std::thread worker_;
};

} // namespace talvex::app
