// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace talvex::app {

// Where the Chances window goes, its frame included: beside the main window
// on the right, else on the left, at the main window's height; where neither
// side holds it, on the wider side, narrowed down to `minimumWidth`, covering
// as little of the main window as it must. Always within `room`, the screen
// less its panels: as tall as `wanted` where the screen allows, shorter
// where it does not (its list scrolls inside).
//
// `mainFrame` is the main window's frame, `wanted` the size the window's
// contents would like, `frame` the window manager's frame around them.
// Returns the geometry of the contents (QWidget::geometry).
QRect PlaceBeside(const QRect& mainFrame, QSize wanted, int minimumWidth, const QMargins& frame, const QRect& room);

} // namespace talvex::app
