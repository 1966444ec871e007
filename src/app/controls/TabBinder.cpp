// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/TabBinder.h"

#include "controls/ControlEvents.h"
#include "controls/FieldViews.h"
#include "controls/ResultField.h"
#include "controls/ResultLog.h"
#include "controls/RunThenShow.h"
#include "controls/TextOf.h"
#include "controls/UpDown.h"
#include "controls/WindowKeys.h"
#include "core/errors/ActionError.h"
#include "core/errors/InternalError.h"
#include "tabs/SessionControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>
#include <string>

namespace talvex::app {

// Ties every table row of one tab to its widget: the constructor hooks up what the player does,
// and show() writes the session's state back. A player's event goes through act(), which runs the
// session's action and then show(), so the widgets end up with what the session holds. While
// show() runs, showing_ is set and the edit and list-widget handlers do nothing, so its own writes
// don't return as actions. Entries in bound_ hold bare pointers; the log views belong to logs_.
struct TabBinder::Bound {
    const tabs::ControlRow* row;
    QWidget* widget;
    std::function<void()> show; // the page's own, where it has one
    LogView* log = nullptr;
};

namespace {

// The widget of `name` in `page` as the class its row's kind needs.
template <typename Widget>
Widget* As(QWidget* widget, const char* name)
{
    // The cast accepts subclasses too, so asking for QAbstractButton takes a push button. Checking
    // here, while binding, is what lets show() use static_cast later.
    auto* const typed = qobject_cast<Widget*>(widget);
    if (!typed)
        throw InternalError(std::string("TabBinder: ") + name + " is a " + widget->metaObject()->className()
                            + ", not a " + Widget::staticMetaObject.className());
    return typed;
}

QWidget* WidgetOf(QWidget* page, const char* name)
{
    // The search goes through all nested children, so a control may sit inside a group or panel of
    // the page.
    auto* const widget = page->findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget)
        throw InternalError(std::string("TabBinder: the page has no control ") + name);
    return widget;
}

// The caption the layout sets beside control `name` without naming it the
// Qt way (a result's caption), if any.
QLabel* CaptionOf(QWidget* page, const char* name)
{
    // A label without the property gives an empty byte array, which matches no real control name.
    for (QLabel* label : page->findChildren<QLabel*>()) {
        if (label->property("captionOf").toByteArray() == name)
            return label;
    }
    return nullptr;
}

// Fills a list of lines the player picks from anew when its lines changed,
// and selects the picked one.
void ShowPickList(QListWidget* list, const tabs::ControlSnapshot& shown)
{
    // The counts are compared first, so the loop's index is valid on both sides: with 3 items
    // against 4 lines `same` is already false and the list is refilled. An unchanged list keeps
    // its items and its scroll position.
    bool same = list->count() == static_cast<int>(shown.lines.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == TextOf(shown.lines[static_cast<std::size_t>(i)]);
    if (!same) {
        list->clear();
        for (const std::string& line : shown.lines)
            list->addItem(TextOf(line));
    }
    // ClearAndSelect makes the row selected as well as current; the select handler in bind() reads
    // the selection alone.
    if (shown.position)
        list->setCurrentRow(*shown.position, QItemSelectionModel::ClearAndSelect);
    else
        list->clearSelection();
}

} // namespace

TabBinder::TabBinder(QWidget* page, tabs::TabId tab, tabs::SessionControls& controls, ControlEvents& events)
    : QObject(page), page_(page), tab_(tab), controls_(controls), events_(events)
{
    for (const tabs::ControlRow& row : tabs::ControlRows()) {
        if (row.tab == tab)
            bind(row, WidgetOf(page, row.name));
    }
    bindSpinners();
}

// Defined here because the members need Bound and LogView as complete types, which the header only
// declares.
TabBinder::~TabBinder() = default;

void TabBinder::bind(const tabs::ControlRow& row, QWidget* widget)
{
    // Keeps the row's address, so the table must outlive the binder. The handlers below capture a
    // copy of the name, as they run long after bind() has returned.
    Bound bound{&row, widget, {}};
    const std::string name = row.name;
    switch (row.kind) {
    case tabs::ControlKind::Text: {
        auto* const edit = As<QLineEdit>(widget, row.name);
        // Every keystroke, paste and spinner step goes into the session.
        events_.onChange(edit, [this, edit, name] {
            // Text set by show() must stop here, or it would be written back to the session and
            // start another show() inside the first.
            if (!showing_)
                act([&] { return controls_.set(name, edit->text().toStdString()); });
        });
        if (row.leave)
            events_.onExit(edit, [this, name] { act([&] { return controls_.leave(name); }); });
        if (row.selectsOnClick)
            events_.onClick(edit, [edit] { SelectStartOfEntry(edit); });
        break;
    }
    case tabs::ControlKind::Box: {
        auto* const box = As<QCheckBox>(widget, row.name);
        events_.onClick(box, [this, box, name] { act([&] { return controls_.set(name, box->isChecked()); }); });
        break;
    }
    case tabs::ControlKind::List:
        if (auto* const list = qobject_cast<QListWidget*>(widget)) {
            events_.onSelect(list, [this, list, name] {
                // The selected line, not merely the current one: the list
                // marks a current line without selecting it when the Tab key
                // brings the focus in.
                const QList<QListWidgetItem*> selected = list->selectedItems();
                // An empty selection, as after clearSelection(), picks nothing; first() below also
                // needs at least one item.
                if (showing_ || selected.isEmpty())
                    return;
                const int line = list->row(selected.first());
                act([&] { return controls_.set(name, line); });
            });
        } else {
            auto* const combo = As<QComboBox>(widget, row.name);
            events_.onPick(combo,
                           [this, combo, name] { act([&] { return controls_.set(name, combo->currentIndex()); }); });
        }
        break;
    case tabs::ControlKind::Button: {
        auto* const button = As<QAbstractButton>(widget, row.name);
        events_.onClick(button, [this, name] { act([&] { return controls_.press(name); }); });
        // Any button class will do for a plain row, but a default one must be a QPushButton.
        if (row.isDefault)
            WindowKeys::setDefaultButton(page_, As<QPushButton>(widget, row.name));
        break;
    }
    case tabs::ControlKind::Lines:
        if (row.log) {
            // The LogView lives on the heap, so the bare pointer in `bound` stays valid when logs_
            // grows and moves its unique_ptrs.
            logs_.push_back(
                std::make_unique<LogView>(row.log(controls_.session()), As<QPlainTextEdit>(widget, row.name)));
            bound.log = logs_.back().get();
        } else if (row.resultName) {
            MarkResultList(As<QListWidget>(widget, row.name), QString::fromUtf8(row.resultName));
        }
        break;
    case tabs::ControlKind::Field:
        // Named by the caption the layout gives it, else by the table.
        if (QLabel* caption = CaptionOf(page_, row.name))
            MarkResultField(As<QLabel>(widget, row.name), caption);
        else
            MarkResultField(As<QLabel>(widget, row.name), QString::fromUtf8(row.resultName));
        break;
    case tabs::ControlKind::Label:
        // Called for its check only: show() casts this widget to QLabel without testing it.
        As<QLabel>(widget, row.name);
        break;
    case tabs::ControlKind::Panel:
        // Any widget class will do, since show() only changes its visibility.
        break;
    }
    // Rows that show() leaves alone, such as buttons, are kept too, so that showWith() can find
    // them.
    bound_.push_back(std::move(bound));
}

// Spinners have a table of their own and never enter bound_: show() updates the edit, not the
// arrows.
void TabBinder::bindSpinners()
{
    for (const tabs::SpinnerRow& row : tabs::SpinnerRows()) {
        if (row.tab != tab_)
            continue;
        auto* const spinner = As<UpDown>(WidgetOf(page_, row.name), row.name);
        spinner->attach(As<QLineEdit>(WidgetOf(page_, row.edit), row.edit));
        const std::string name = row.name;
        const int step = row.step;
        // The spinner reports only a direction, which the row's step scales: Down on a row with
        // step 10 sends -1 * 10 = -10, under the spinner's name rather than the edit's.
        connect(spinner, &UpDown::stepped, this, [this, name, step](int delta) {
            events_.run([&] { act([&] { return controls_.step(name, delta * step); }); });
        });
    }
}

// Replaces only the showing; the events bound for the control stay. A second call for the same
// name replaces the first.
void TabBinder::showWith(const char* name, std::function<void()> show)
{
    const auto found = std::find_if(bound_.begin(), bound_.end(),
                                    [name](const Bound& bound) { return std::string_view(bound.row->name) == name; });
    if (found == bound_.end())
        throw InternalError(std::string("TabBinder::showWith: no control ") + name + " on this tab");
    found->show = std::move(show);
}

void TabBinder::markShown(std::uint64_t stamp)
{
    // Never goes back: with 12 already shown, marking 9 leaves 12.
    shownUpTo_ = std::max(shownUpTo_, stamp);
}

// Turns an error the session returns as text into an exception, so it leaves the same way as one
// thrown by the action. `action` is captured by reference and must therefore run before act()
// returns.
void TabBinder::act(const std::function<tabs::ActionOutcome()>& action)
{
    RunThenShow(
        [&] {
            const tabs::ActionOutcome outcome = action();
            if (!outcome.error.empty())
                throw ActionError(outcome.error); // the error box words it already
        },
        [this] { show(); });
}

void TabBinder::show()
{
    // Restores the earlier value on every way out, exceptions included; a flag left set would mute
    // the edits and lists for good.
    const QScopedValueRollback following(showing_, true);
    shownBefore_ = shownUpTo_;
    const tabs::Session& session = controls_.session();
    std::vector<FieldView> fields;
    std::vector<const Bound*> ownShows;
    for (const Bound& bound : bound_) {
        const tabs::ControlRow& row = *bound.row;
        // Tested first, so a page's own way wins over the log and over the kind. It runs only
        // after the loop.
        if (bound.show) {
            ownShows.push_back(&bound);
            continue;
        }
        if (bound.log) {
            bound.log->show();
            continue;
        }
        if (row.kind == tabs::ControlKind::Field) {
            // Gathered here and handed to ShowFields together. Every Field row needs its `field`
            // function, which is called untested.
            fields.push_back({static_cast<QLabel*>(bound.widget), row.field(session), row.toned});
            continue;
        }
        // Made afresh for each row, so nothing carries over from the last control; a row without
        // `show` applies the defaults.
        tabs::ControlSnapshot shown;
        if (row.show)
            row.show(session, shown);
        switch (row.kind) {
        case tabs::ControlKind::Text: {
            auto* const edit = static_cast<QLineEdit*>(bound.widget);
            // QLineEdit::setText moves the cursor to the end and drops the undo history, so equal
            // text is left alone while the player types in the middle of it.
            if (edit->text() != TextOf(shown.text))
                edit->setText(TextOf(shown.text));
            edit->setEnabled(shown.enabled);
            break;
        }
        case tabs::ControlKind::Box: {
            auto* const box = static_cast<QCheckBox*>(bound.widget);
            box->setChecked(shown.checked);
            box->setEnabled(shown.enabled);
            break;
        }
        case tabs::ControlKind::List:
            // Without a position the list loses its selection, and the combo gets -1, Qt's index
            // for no choice.
            if (auto* const list = qobject_cast<QListWidget*>(bound.widget))
                ShowPickList(list, shown);
            else
                static_cast<QComboBox*>(bound.widget)->setCurrentIndex(shown.position.value_or(-1));
            break;
        case tabs::ControlKind::Label: {
            auto* const label = static_cast<QLabel*>(bound.widget);
            if (label->text() != TextOf(shown.text))
                label->setText(TextOf(shown.text));
            label->setEnabled(shown.enabled);
            break;
        }
        case tabs::ControlKind::Panel:
            bound.widget->setVisible(shown.visible);
            break;
        // Fields and logs have left the loop above. Buttons need no update, and a result list is
        // filled only through showWith().
        case tabs::ControlKind::Button:
        case tabs::ControlKind::Field:
        case tabs::ControlKind::Lines:
            break;
        }
    }
    // Comes before the pages' own shows, which may raise shownUpTo_ through markShown().
    ShowFields(fields, shownUpTo_);
    for (const Bound* bound : ownShows)
        bound->show();
}

} // namespace talvex::app
