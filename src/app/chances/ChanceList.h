// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/ChanceReport.h"

#include <QTreeWidget>

#include <vector>

namespace talvex::app {

// Every section of a tab's chances in one list, in the report's order: the
// section's title, its facts, then its outcomes, a row each: the outcome (its
// parts painted as the main window paints them), a bar as long as its chance,
// and the chance as a percentage. A section laid out as a table
// (ChanceSection::columns) has a row of column titles, then a row per outcome
// with its chance under each column. Long texts wrap onto further lines:
// nothing is cut short, whatever the width. The exact fraction is each row's
// tooltip and accessible description; its accessible name holds the chance.
class ChanceList : public QTreeWidget {
public:
    explicit ChanceList(QWidget* parent);

    void setSections(const std::vector<ChanceSection>& sections);

protected:
    // Wrapped rows change height with the width.
    void resizeEvent(QResizeEvent* event) override;
};

// The roles the list's delegate paints from.
inline constexpr int kPartTextsRole = Qt::UserRole;
inline constexpr int kPartTonesRole = Qt::UserRole + 1;
inline constexpr int kChanceRole = Qt::UserRole + 2;
inline constexpr int kKindRole = Qt::UserRole + 3;
inline constexpr int kCellsRole = Qt::UserRole + 4; // a table row's texts under its columns

// What a row of the list is.
enum class ChanceItem { Title, Line, Outcome, ColumnTitles, TableRow };

// The colours the main window paints results with, for a tone; invalid for
// Tone::Plain.
QColor ToneColour(Tone tone);

} // namespace talvex::app
