// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"
#include "core/dice/Dice.h"

#include <QString>

class QWidget;

namespace talvex::app {

// The chances of the buttons of one tab, with the inputs they were read from.
struct PageChances {
    QString tab;    // "Ground"
    QString inputs; // the inputs as the player set them, in words
    ChanceReport report;

    // "<tab>: <inputs>", or the tab alone where it has none: the first line
    // of the Chances window and of every copy of a tab's results.
    QString heading() const;
};

// Reads the inputs of `page`, the page of the tab named `tab`, as its buttons
// would read them now, and computes their chances. Reads only: it writes no
// control, rolls no die and runs no exit check. A field a button would
// correct first (the planes count) is read as corrected. `counts`: the faces
// rolled so far, for the Stats tab.
PageChances ReadPageChances(const QString& tab, const QWidget* page, const FaceCounts& counts);

// The heading of ReadPageChances alone, without computing any chance: the
// line that heads a copy of the page's results.
QString PageHeading(const QString& tab, const QWidget* page);

} // namespace talvex::app
