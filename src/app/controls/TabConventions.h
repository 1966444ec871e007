// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/TabId.h"

class QWidget;

namespace talvex::app {

class ControlEvents;

// Wires what the controls' table (tabs/SessionControls.h) says of the
// conventions of `tab`, whose controls `page` holds: the button Enter
// presses, and the edits a click into selects the start of.
void BindTabConventions(QWidget* page, tabs::TabId tab, ControlEvents& events);

} // namespace talvex::app
