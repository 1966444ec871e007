// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ResultField.h"

#include "controls/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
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

// The field's own menu, made when asked for: "Copy" its text. The label takes
// no focus and selects nothing, so the focus stays where the player left it.
void OpenCopyMenu(QLabel* field, const QPoint& at)
{
    auto* menu = new QMenu(field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("Copy"), field,
                                    [field] { QApplication::clipboard()->setText(ResultText(field)); });
    copy->setEnabled(!ResultText(field).isEmpty());
    menu->popup(field->mapToGlobal(at));
}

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
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(field, &QWidget::customContextMenuRequested, field,
                     [field](const QPoint& at) { OpenCopyMenu(field, at); });
}

void MarkResultList(QListWidget* list, const QString& name)
{
    list->setProperty(kResultField, true);
    list->setAccessibleName(name);
}

QString ResultText(const QLabel* field)
{
    return field->text().trimmed();
}

bool IsResult(const QWidget* control)
{
    return control->property(kResultField).toBool();
}

void ShowResult(QLabel* field, const QString& text)
{
    field->setText(text);
    QAccessibleValueChangeEvent changed(field, text);
    QAccessible::updateAccessibility(&changed);
}

} // namespace talvex::app
