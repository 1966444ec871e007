// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ResultsText.h"

#include "controls/ResultField.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>

namespace talvex::app {

QString ResultsText(const QWidget* page)
{
    QStringList lines;
    // Depth first, in the order the controls were made: the page's reading order.
    for (const QWidget* control : page->findChildren<QWidget*>()) {
        // Tested before the result mark, so a memo's text is taken whether or not the memo was
        // marked.
        if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
            const QString text = memo->toPlainText().trimmed();
            if (!text.isEmpty())
                lines << text;
        } else if (!IsResult(control)) {
            // The search goes through all descendants, so unmarked labels, buttons and inner
            // widgets end here.
            continue;
        } else if (const auto* field = qobject_cast<const QLabel*>(control)) {
            if (const QString text = ResultText(field); !text.isEmpty())
                lines << control->accessibleName() + QStringLiteral(": ") + text;
        } else if (const auto* list = qobject_cast<const QListWidget*>(control); list && list->count() > 0) {
            // The name takes a line of its own: a list of two items adds three lines, an empty one
            // none, not even its name.
            lines << control->accessibleName() + QLatin1Char(':');
            for (int i = 0; i < list->count(); ++i)
                lines << list->item(i)->text();
        }
    }
    // Breaks go only between entries, so the text does not end in an added one.
    return lines.join(QLatin1Char('\n'));
}

} // namespace talvex::app
