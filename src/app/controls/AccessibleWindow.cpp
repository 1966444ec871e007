// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleWindow.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace talvex::app {

namespace {

class TopLevelWindow : public QAccessibleWidget {
public:
    explicit TopLevelWindow(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.active = widget()->isActiveWindow();
        return state;
    }
};

} // namespace

QAccessibleInterface* TopLevelWindowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // A plain QWidget window or one of our own made straight from QWidget;
    // dialogs, message boxes and pop-ups keep Qt's interfaces.
    const QMetaObject* type = widget->metaObject();
    const bool plainWidget = type == &QWidget::staticMetaObject || type->superClass() == &QWidget::staticMetaObject;
    if (widget->isWindow() && plainWidget && className == QLatin1String(type->className()))
        return new TopLevelWindow(widget);
    return nullptr;
}

} // namespace talvex::app
