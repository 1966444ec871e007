// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QWidget;

namespace talvex::app {

// Tells a screen reader what an action wrote where the focus is not: the
// results and log lines, as one message spoken right after the action.
//
// Every text announced from the controls of one window while an event is
// handled joins one message, in the order written, handed to assistive
// technology when the event loop next turns. The message appears as a
// notification (AT-SPI "notification" shown), which screen readers speak
// and keep in their message history without the focus moving; Qt 6.4 has
// no announcement event of its own.
void Announce(const QWidget* from, const QString& text);

} // namespace talvex::app
