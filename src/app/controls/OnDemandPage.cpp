// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/OnDemandPage.h"

#include "controls/Fonts.h"

namespace talvex::app {

OnDemandPage::OnDemandPage(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name); // the Designer form's name, which it keeps
}

void OnDemandPage::setVisible(bool visible)
{
    // Built before it shows, so its controls are shown with it, laid out.
    if (visible && !built_) {
        built_ = true;
        // Laid out in the page's own face from the start, as at start-up.
        const ScopedApplicationFont buildingFont(font());
        build();
    }
    QWidget::setVisible(visible);
}

} // namespace talvex::app
