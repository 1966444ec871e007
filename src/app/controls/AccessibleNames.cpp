// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleNames.h"

#include "controls/ResultField.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>

namespace talvex::app {

namespace {

// The captions carry no mnemonics: an "&" in one is shown as it is.
QString stripCaption(QString text)
{
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

// A drop-down list named by what it chooses ("Terrain"), with the picked item
// as its value. Qt's own interface for it on X11 gives the picked item as the
// name, so a screen reader would announce "Open" with no word of what is open.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        const auto* list = static_cast<const QComboBox*>(widget());
        switch (t) {
        case QAccessible::Name:
            return AccessibleNameOf(list);
        case QAccessible::Value:
            return list->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* namedComboBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new NamedComboBox(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // Factories installed later are asked first, so these override Qt's.
    QAccessible::installFactory(namedComboBoxFactory);
    QAccessible::installFactory(ResultFieldFactory);
}

void ForgetAccessibleInterface(QObject* object)
{
    if (const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)))
        QAccessible::deleteAccessibleInterface(id);
}

QString CaptionName(const QLabel* caption)
{
    return stripCaption(caption->text());
}

void LinkCaption(QLabel* caption, QWidget* control)
{
    if (caption->text().contains(QLatin1Char('&')))
        control->setAccessibleName(CaptionName(caption));
    else
        caption->setBuddy(control);
}

QString AccessibleNameOf(const QWidget* control)
{
    if (!control->accessibleName().isEmpty())
        return control->accessibleName();
    if (const QWidget* parent = control->parentWidget()) {
        for (const QLabel* caption : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption->buddy() == control)
                return CaptionName(caption);
    }
    return QString();
}

} // namespace talvex::app
