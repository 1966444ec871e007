// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/FieldViews.h"

#include "controls/ResultField.h"
#include "controls/SystemColors.h"
#include "controls/TextOf.h"

#include <QLabel>
#include <QVariant>

#include <algorithm>
#include <vector>

namespace talvex::app {
namespace {

// The tone a label was last painted with: painting again only on a change.
constexpr const char* kShownTone = "talvexShownTone";

void paint(QLabel* label, tabs::FieldTone tone)
{
    // A label never painted has no such property, and toInt() on the invalid variant gives 0, so
    // without isValid() a tone numbered 0 would pass as already shown.
    const QVariant shown = label->property(kShownTone);
    if (shown.isValid() && shown.toInt() == static_cast<int>(tone))
        return;
    label->setProperty(kShownTone, static_cast<int>(tone));
    switch (tone) {
    case tabs::FieldTone::Cleared:
        PaintDesktop(label, DesktopColours::PanelBackground);
        break;
    case tabs::FieldTone::Good:
        PaintFixed(label, kResultGreen);
        break;
    case tabs::FieldTone::Bad:
        PaintFixed(label, kResultRed);
        break;
    case tabs::FieldTone::Neutral:
        PaintDesktop(label, DesktopColours::ScrollBarBackground);
        break;
    }
}

} // namespace

void ShowFields(std::span<const FieldView> fields, std::uint64_t& shownUpTo)
{
    // Pointers, because a FieldView holds a reference and cannot be assigned, which sorting needs;
    // they point into the caller's span.
    std::vector<const FieldView*> written;
    for (const FieldView& view : fields) {
        if (view.painted)
            paint(view.label, view.field.tone());
        // The stamp decides, not the text, so a result written again with the same words is
        // announced again. `shownUpTo` stays put during this loop: from 5, stamps 7, 4 and 6
        // collect 7 and 6, shown below as 6, then 7, leaving 7.
        if (view.field.written() > shownUpTo)
            written.push_back(&view);
        else if (view.label->text() != TextOf(view.field.text()))
            view.label->setText(TextOf(view.field.text())); // cleared: nothing to announce
    }
    std::sort(written.begin(), written.end(),
              [](const FieldView* a, const FieldView* b) { return a->field.written() < b->field.written(); });
    for (const FieldView* view : written) {
        ShowResult(view->label, TextOf(view->field.text()));
        // Moved after each field, so if showing one throws, the later ones still count as new next
        // time.
        shownUpTo = std::max(shownUpTo, view->field.written());
    }
}

} // namespace talvex::app
