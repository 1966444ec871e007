// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "AccessibleTabPages.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace talvex::app {

namespace {

class TabPagesInterface : public QAccessibleWidget {
public:
    explicit TabPagesInterface(QStackedWidget* pages) : QAccessibleWidget(pages, QAccessible::LayeredPane) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const auto* tabs = static_cast<const QTabWidget*>(widget()->parentWidget());
        return tabs->currentIndex() < 0 ? QString() : tabs->tabText(tabs->currentIndex()).remove(QLatin1Char('&'));
    }
};

} // namespace

QAccessibleInterface* TabPagesFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QStackedWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* pages = static_cast<QStackedWidget*>(object);
    if (!qobject_cast<QTabWidget*>(pages->parentWidget()))
        return nullptr;
    return new TabPagesInterface(pages);
}

} // namespace talvex::app
