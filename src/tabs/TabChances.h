// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"
#include "tabs/TabId.h"

#include <string>

namespace talvex::tabs {

class Session;

// The tab's caption: "Turn", "Ground", "Barrage", "Air", "Misc.", "Stats".
// A value outside the six throws InternalError.
const char* TabCaption(TabId tab);

// The tab's inputs in words, after its caption: "Ground: attacker 1 CF, AR
// 3; ...", the caption alone where it has none. It heads the Chances window
// and every copy of the tab's results.
std::string TabHeading(const Session& session, TabId tab);

// The exact chance of every outcome of the tab's buttons, with its fields as
// they stand: each button's inputs read as the button reads them, without
// its dice and without an exit check. A button that would stop before any
// die (a field it cannot read) has its message alone, as the error box
// words it. A value outside the six tabs throws InternalError.
ChanceReport TabChances(const Session& session, TabId tab);

} // namespace talvex::tabs
