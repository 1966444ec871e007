// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/ChanceReport.h"

#include <QTreeWidget>

#include <vector>

namespace talvex::app {

// Every section of a tab's chances in one list: the section's title, its
// facts, then its outcomes, a row each: the outcome (its parts painted as the
// main window paints them), a bar as long as its chance, and the chance as a
// percentage. The exact fraction is each row's tooltip and accessible
// description; its accessible name holds the chance. Sections laid out as a
// table (ChanceSection::columns) are left to the caller.
class ChanceList : public QTreeWidget {
public:
    explicit ChanceList(QWidget* parent);

    void setSections(const std::vector<ChanceSection>& sections);
};

// The roles the list's delegate paints from.
inline constexpr int kPartTextsRole = Qt::UserRole;
inline constexpr int kPartTonesRole = Qt::UserRole + 1;
inline constexpr int kChanceRole = Qt::UserRole + 2;

// The colours the main window paints results with, for a tone; invalid for
// Tone::Plain.
QColor ToneColour(Tone tone);

} // namespace talvex::app
