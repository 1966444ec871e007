// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "tabs/TabId.h"

#include <string>

namespace talvex::tabs {

class Session;
class SessionControls;

// What "Copy Results" copies for `tab`, ready to paste into a message to the
// other player: the tab's inputs in words (TabHeading), then, in the tab's
// reading order, "Name: text" for each result field that shows something, a
// result list's "Name:" and then its lines, a log's lines as it reads. ""
// when the tab shows no result. Every front end copies this text.
std::string CopyResultsText(const Session& session, TabId tab);
std::string CopyResultsText(const SessionControls& controls, TabId tab);

} // namespace talvex::tabs
