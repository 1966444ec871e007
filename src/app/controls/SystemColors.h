// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QColor>

class QWidget;

namespace talvex::app {

// The desktop's colours by the names the layout uses, taken from the running
// palette, and the two result colours.
QColor clBtnFace();
QColor clInfoBk();
QColor clScrollBar();
QColor clWindowText();
inline const QColor kResultGreen(0, 128, 0);
inline const QColor kResultRed(255, 0, 0);

// How a widget wears the desktop's colours. A background always comes with
// the text colour the desktop pairs with it, unless the text colour is fixed
// by the widget itself (the "...Background" kinds).
enum class DesktopColours {
    Face,                // the window and plain headers: button face, button text
    Panel,               // panels and headers on the tooltip colour, tooltip text
    PanelList,           // a list or memo on the tooltip colour, tooltip text
    Log,                 // a PanelList whose selection stays shown while unfocused
    ReadOnlyMemo,        // a disabled memo meant to be read: the active text on the face
    PanelBackground,     // only the tooltip colour behind a text of fixed colour
    ScrollBarBackground, // only the scroll-bar grey behind a text of fixed colour
    ButtonGlyph,         // a button's arrow drawn in the window-text colour: button text, even on a panel
};

// Paints `widget` with desktop colours; they follow the palette through
// ReapplyDesktopColours.
void PaintDesktop(QWidget* widget, DesktopColours kind);

// Paints a fixed background (and, given a valid colour, a fixed text colour)
// that no palette change touches.
void PaintFixed(QWidget* widget, const QColor& background, const QColor& text = QColor());

// Fixes only the text colour; the background keeps whatever paints it.
void PaintFixedText(QWidget* widget, const QColor& text);

// Paints `root` and every widget inside it again from the running palette;
// the window calls it when the desktop's palette or style changes.
void ReapplyDesktopColours(QWidget* root);

} // namespace talvex::app
