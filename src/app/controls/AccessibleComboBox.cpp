// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleComboBox.h"

#include "controls/AccessibleNames.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QVariant>

namespace talvex::app {

namespace {

// Gives a drop-down list a read-only text interface, so that a screen reader can read the pick and
// hear it change. The factory answers for QComboBox, connects the list's change signal once and
// returns a new interface. The interface stores no text: each query reads the list's current text.
// Announcements come from the signal and not from the interface, so they go on when an interface
// is dropped and made again.
constexpr char kPickReported[] = "talvexPickReported";

class ComboBoxInterface : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxInterface(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The class has two bases at different addresses. Casting to the text base before the
        // pointer becomes void* gives the caller the right one.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return AccessibleNameOf(list());
        case QAccessible::Value:
            return pick();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // The text: the pick, read-only, selected whole.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: for the pick "Forest", 2 to 5 gives "res".
        return pick().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(pick().size()); }
    // An empty pick has nothing to select, so it reports no selection and not one of zero length.
    int selectionCount() const override { return pick().isEmpty() ? 0 : 1; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = selectionIndex == 0 ? characterCount() : 0;
    }
    int cursorPosition() const override { return characterCount(); }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }

private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
    QString pick() const { return list()->currentText(); }
};

// Each new pick is announced as inserted text, once per list however often
// its interface is made again. The removal of the old pick is left out: the
// old pick was selected, and Orca says "Selection deleted" for that.
void ReportPicks(QComboBox* list)
{
    // The mark is kept on the list because an interface can be replaced during the list's life; a
    // member of the interface would be lost with it.
    if (list->property(kPickReported).toBool())
        return;
    list->setProperty(kPickReported, true);
    // The list is also the context object, so the connection ends with it and the captured pointer
    // cannot outlive it.
    QObject::connect(list, &QComboBox::currentTextChanged, list, [list](const QString& pick) {
        QAccessibleTextInsertEvent inserted(list, 0, pick);
        QAccessible::updateAccessibility(&inserted);
    });
}

} // namespace

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object)
{
    // Qt asks with each class name up the inheritance chain, so a subclass can still arrive here
    // as "QComboBox". Null passes the question on to the next factory.
    if (className != QLatin1String("QComboBox") || !object || !object->isWidgetType())
        return nullptr;
    auto* list = static_cast<QComboBox*>(object);
    ReportPicks(list);
    return new ComboBoxInterface(list);
}

} // namespace talvex::app
