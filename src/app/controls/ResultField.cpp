// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ResultField.h"

#include "controls/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>

namespace talvex::app {

namespace {

constexpr char kResultField[] = "talvexResultField";

class ResultFieldInterface : public QAccessibleWidget {
public:
    explicit ResultFieldInterface(QLabel* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t); // the name, and the hint as description
    }
};

} // namespace

QAccessibleInterface* ResultFieldFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object && object->property(kResultField).toBool())
        return new ResultFieldInterface(static_cast<QLabel*>(object));
    return nullptr;
}

void MarkResultField(QLabel* field, const QString& name)
{
    field->setProperty(kResultField, true);
    field->setAccessibleName(name);
    ForgetAccessibleInterface(field); // one made while the layout was set up
}

void ShowResult(QLabel* field, const QString& text)
{
    field->setText(text);
    QAccessibleValueChangeEvent changed(field, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace talvex::app
