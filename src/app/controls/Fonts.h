// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QFont>

namespace talvex::app {

// The window's plain sans-serif face at a pixel height (the layout is in
// pixels at 96 dots per inch: 11 pixels is the 8-point default).
QFont UiFont(int pixels, bool bold = false);
// The monospace face of the barrage column list.
QFont MonoFont(int pixels);

// Makes `font` the application's font for the lifetime of the object and
// then gives the previous one back. A window whose controls are built under
// it lays them out in its own face from the start, instead of first in the
// desktop's face (which is then never loaded); what is made later, tooltips
// and message boxes, keeps the desktop's font.
class ScopedApplicationFont {
public:
    explicit ScopedApplicationFont(const QFont& font);
    ~ScopedApplicationFont();
    ScopedApplicationFont(const ScopedApplicationFont&) = delete;
    ScopedApplicationFont& operator=(const ScopedApplicationFont&) = delete;

private:
    QFont previous_;
};

} // namespace talvex::app
