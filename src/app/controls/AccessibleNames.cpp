// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleNames.h"

#include "controls/AccessibleComboBox.h"
#include "controls/AccessibleTabBar.h"
#include "controls/AccessibleTabPages.h"
#include "controls/AccessibleWindow.h"
#include "controls/ResultField.h"

#include <QAccessible>
#include <QLabel>

namespace talvex::app {

namespace {

// The captions carry no mnemonics: an "&" in one is shown as it is.
QString stripCaption(QString text)
{
    text = text.trimmed();
    // One colon at most is cut, and the second trim removes a space before it: " AR : " becomes
    // "AR".
    if (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

} // namespace

void InstallAccessibleInterfaces()
{
    // Factories installed later are asked first, so these override Qt's.
    QAccessible::installFactory(TopLevelWindowFactory);
    QAccessible::installFactory(ComboBoxFactory);
    QAccessible::installFactory(TabBarFactory);
    QAccessible::installFactory(TabPagesFactory);
    QAccessible::installFactory(ResultFieldFactory);
}

void ForgetAccessibleInterface(QObject* object)
{
    // The query makes an interface where none exists yet. Deleting by id also removes it from Qt's
    // cache, so no stale entry is found later.
    if (const QAccessible::Id id = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)))
        QAccessible::deleteAccessibleInterface(id);
}

QString CaptionName(const QLabel* caption)
{
    return stripCaption(caption->text());
}

void LinkCaption(QLabel* caption, QWidget* control)
{
    // On this branch the name is a copy made now, so a later change of the caption does not reach
    // it. With a buddy, AccessibleNameOf reads the caption's text at each call.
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
        // Only captions with the same parent as the control are searched; a linked caption placed
        // elsewhere is not found, and the name is then empty.
        for (const QLabel* caption : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (caption->buddy() == control)
                return CaptionName(caption);
    }
    return QString();
}

} // namespace talvex::app
