// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

class QWidget;

namespace talvex::app {

// Push buttons that show where the keyboard focus is. The desktop's style
// (Fusion) outlines a default button and a focused one alike, so on a page of
// default buttons Tab moved the focus without a pixel changing. Each push
// button inside `root` wears one shared style: the application's own, plus a
// dotted frame a few pixels inside the button, in its text colour, while it
// holds the focus and the keyboard has moved the focus in its window (the
// same condition under which the desktop's style shows the focus of the
// other controls). A window used with the mouse alone looks as before.
void ShowButtonFocus(QWidget* root);

// After the application's style changed, the buttons wear the new one. The
// window calls it when it sees the change.
void FollowApplicationStyle();

} // namespace talvex::app
