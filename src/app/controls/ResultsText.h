// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QWidget;

namespace talvex::app {

// What `page` shows as its results, as plain text to paste into a message:
// one line "Name: text" for each result field that shows something, a
// result list's name and then its lines, and a log's or memo's text, in the
// order the page holds them. Empty when the page shows no result.
QString ResultsText(const QWidget* page);

} // namespace talvex::app
