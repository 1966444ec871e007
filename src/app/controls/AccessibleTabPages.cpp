// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleTabPages.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace talvex::app {

// Answers only for an exact QStackedWidget whose parent is a QTabWidget. For anything else it
// returns null, the factory's way of declining, so a stack used elsewhere keeps its usual
// interface.
QAccessibleInterface* TabPagesFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QStackedWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* pages = static_cast<QStackedWidget*>(object);
    if (!qobject_cast<QTabWidget*>(pages->parentWidget()))
        return nullptr;
    return new QAccessibleWidget(pages, QAccessible::Client);
}

} // namespace talvex::app
