// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

namespace talvex::app {

// Qt ends a program whose window system cannot start (no display, or one that
// cannot be reached) with an abort and the advice to reinstall it. While a
// NoDisplayExit lives, that ends the program instead with one line saying that
// no display could be opened and how to get one, and exit status 1. The
// messages Qt prints on the way are held back, and given out as usual once
// the window system has started (all of them with QT_DEBUG_PLUGINS set).
//
// Made just before QApplication; end() just after it.
class NoDisplayExit {
public:
    NoDisplayExit(int argc, char* argv[]);
    ~NoDisplayExit() { end(); }
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

    void end();

private:
    bool ended_ = false;
};

} // namespace talvex::app
