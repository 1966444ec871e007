// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/AccessibleTabBar.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>

namespace talvex::app {

namespace {

// Presents a tab strip to assistive technology as a list whose children are its tabs, followed by
// the strip's own child widgets. The factory makes the list interface; that makes a tab's
// interface when it is first asked for, registers it with QAccessible and keeps its id by index
// until its own destructor. A tab's interface holds only the strip and an index and reads the rest
// live, so it describes whichever tab stands at that index now.
QString WithoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// One tab; pressing it shows its page.
class TabInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabInterface(QTabBar* bar, int index) : bar_(bar), index_(index) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    // The guarded pointer turns null when the strip is destroyed, and the index can pass the end
    // when tabs are removed: with three tabs cut to two, index 2 is no longer valid. The methods
    // that read the strip check this first.
    bool isValid() const override { return bar_ && index_ < bar_->count(); }
    // A tab is no QObject of its own, so its window has to be found through the parent.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(bar_.data()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    void setText(QAccessible::Text, const QString&) override {}

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        // Starting from the strip's state carries over a hidden or disabled strip; the "or" below
        // keeps those flags even when the tab itself is visible and enabled.
        state = parent()->state();
        const bool current = index_ == bar_->currentIndex();
        state.selectable = true;
        state.selected = current;
        // The keyboard focus belongs to the strip, so it is reported on the current tab alone.
        // This overwrites the flag copied from the strip.
        state.focused = current && bar_->hasFocus();
        state.invisible = state.invisible || !bar_->isTabVisible(index_);
        state.disabled = state.disabled || !bar_->isTabEnabled(index_);
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return WithoutMnemonic(bar_->tabText(index_));
        case QAccessible::Description:
            return bar_->tabToolTip(index_);
        default:
            return {};
        }
    }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = bar_->tabRect(index_);
        // tabRect is relative to the strip, while accessibility rectangles are in screen
        // coordinates.
        return QRect(bar_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (isValid() && name == pressAction())
            bar_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<QTabBar> bar_;
    int index_;
};

// The tabs first, in order (Qt's tab bar events name a tab by its index as a
// child), then the scroll arrows, which are widgets of the strip.
class TabListInterface : public QAccessibleWidget {
public:
    explicit TabListInterface(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabListInterface() override
    {
        // The tab interfaces were registered by this object, so it also has to release them;
        // deleting by id frees each one.
        for (const QAccessible::Id id : std::as_const(tabs_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count() + QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        // With six tabs and two child widgets there are eight children: 0 to 5 are tabs, and 6
        // asks Qt for its child 0.
        if (index >= bar()->count())
            return QAccessibleWidget::child(index - bar()->count());
        // A new index is inserted with id 0, meaning not made yet. Keeping the id returns the same
        // interface for an index each time, which indexOfChild relies on when it compares
        // pointers.
        QAccessible::Id& id = tabs_[index];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new TabInterface(bar(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child->role() == QAccessible::PageTab) {
            for (auto it = tabs_.cbegin(); it != tabs_.cend(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child)
                    return it.key();
            // A tab of another strip, or one never handed out by child(), has no entry here.
            return -1;
        }
        // A miss has to stay -1: adding the tab count to it would name the last tab.
        const int widget = QAccessibleWidget::indexOfChild(child);
        return widget < 0 ? -1 : bar()->count() + widget;
    }
    QString text(QAccessible::Text t) const override
    {
        // The strip is named after its current tab; with no current tab the index is -1 and Qt's
        // own name is used.
        if (t == QAccessible::Name && bar()->currentIndex() >= 0)
            return WithoutMnemonic(bar()->tabText(bar()->currentIndex()));
        return QAccessibleWidget::text(t);
    }

private:
    QTabBar* bar() const { return static_cast<QTabBar*>(object()); }

    mutable QHash<int, QAccessible::Id> tabs_;
};

} // namespace

QAccessibleInterface* TabBarFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QTabBar") && object && object->isWidgetType())
        return new TabListInterface(static_cast<QTabBar*>(object));
    return nullptr;
}

} // namespace talvex::app
