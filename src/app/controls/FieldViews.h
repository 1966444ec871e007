// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/ResultField.h"

#include <cstdint>
#include <span>

class QLabel;

namespace talvex::app {

// A result field of a page and the tab's field it shows. A painted field
// shows the tab's tone: white on green or red, the scroll-bar grey, or the
// panel's background when cleared; the others keep their own colours.
struct FieldView {
    QLabel* label;
    const tabs::ResultField& field;
    bool painted = false;
};

// Shows every field's text and tone. The fields written since `shownUpTo`
// (a stamp, tabs/Stamp.h) are shown through ShowResult, in the order they
// were written, so a screen reader hears the action's results as written;
// `shownUpTo` then moves past them.
void ShowFields(std::span<const FieldView> fields, std::uint64_t& shownUpTo);

} // namespace talvex::app
