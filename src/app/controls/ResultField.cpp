// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ResultField.h"

#include "controls/AccessibleNames.h"
#include "controls/Announcer.h"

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
constexpr char kResultCaption[] = "talvexResultCaption";

// "Caption: shown text", or the caption alone while the field is empty.
QString CaptionAndText(const QLabel* field)
{
    const QString caption = field->accessibleName();
    return field->text().isEmpty() ? caption : caption + QStringLiteral(": ") + field->text();
}

// A static text read as its caption and what it shows. Screen readers take a
// label's name as its text, and Qt 6.4 passes a label's value to none of them.
class ResultFieldInterface : public QAccessibleWidget {
public:
    explicit ResultFieldInterface(QLabel* field) : QAccessibleWidget(field, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* field = static_cast<const QLabel*>(widget());
        switch (t) {
        case QAccessible::Name:
            return CaptionAndText(field);
        case QAccessible::Value:
            return field->text();
        default:
            return QAccessibleWidget::text(t); // the hint as description
        }
    }
};

// A result field's caption, without a name of its own.
class ResultCaptionInterface : public QAccessibleWidget {
public:
    explicit ResultCaptionInterface(QLabel* caption) : QAccessibleWidget(caption, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// The field's own menu, made when asked for: "Copy" its text after its
// caption, "Defender: Option 1", as a copy of the page's results reads it.
// The label takes no focus and selects nothing, so the focus stays where the
// player left it.
void OpenCopyMenu(QLabel* field, const QPoint& at)
{
    auto* menu = new QMenu(field);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("Copy"), field, [field] {
        QApplication::clipboard()->setText(field->accessibleName() + QStringLiteral(": ") + ResultText(field));
    });
    copy->setEnabled(!ResultText(field).isEmpty());
    menu->popup(field->mapToGlobal(at));
}

} // namespace

QAccessibleInterface* ResultFieldFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object)
        return nullptr;
    if (object->property(kResultField).toBool())
        return new ResultFieldInterface(static_cast<QLabel*>(object));
    if (object->property(kResultCaption).toBool())
        return new ResultCaptionInterface(static_cast<QLabel*>(object));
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

void MarkResultField(QLabel* field, QLabel* caption)
{
    MarkResultField(field, CaptionName(caption));
    caption->setProperty(kResultCaption, true);
    ForgetAccessibleInterface(caption);
}

void ShowResult(QLabel* field, const QString& text)
{
    field->setText(text);
    QAccessibleEvent renamed(field, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    Announce(field, CaptionAndText(field));
}

} // namespace talvex::app
