// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "EventRules.h"

#include "ActionError.h"
#include "InternalError.h"
#include "QuotedText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace talvex::app {

QString ErrorBoxText(const QString& message)
{
    // No message of ours holds a control character; one that came in with a
    // typed text shows by its name instead of cutting or garbling the box.
    QString text = QString::fromStdString(talvex::WithVisibleControls(message.toStdString()));
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Talvex Aide"), ErrorBoxText(message), QMessageBox::Ok,
                    parent);
    box.setTextFormat(Qt::PlainText); // the typed text is shown as it stands
    box.exec();
}

void RunGuarded(QWidget* parent, const Action& action)
{
    // Only our own messages reach the player: a library's text (an
    // "array::at: ..." or "std::bad_alloc") would tell them nothing.
    try {
        action();
    } catch (const talvex::ActionError& e) {
        ShowErrorBox(parent, QString::fromStdString(e.message()));
    } catch (const talvex::InternalError& e) {
        ShowErrorBox(parent, QStringLiteral("Internal error: ") + QString::fromStdString(e.message()));
    } catch (...) {
        ShowErrorBox(parent, QString::fromLatin1(kUnexpectedError));
    }
}

void SelectFirst20(QLineEdit* edit)
{
    edit->setSelection(0, static_cast<int>(std::min<qsizetype>(20, edit->text().size())));
}

EventRules::EventRules(QWidget* window, QTabWidget* tabs) : window_(window), tabs_(tabs)
{
    qApp->installEventFilter(this);
}

EventRules::~EventRules()
{
    qApp->removeEventFilter(this);
}

void EventRules::guarded(const Action& action)
{
    ++actionDepth_;
    RunGuarded(window_, action);
    if (--actionDepth_ == 0 && afterEachAction_)
        afterEachAction_();
}

void EventRules::onClick(QAbstractButton* button, Action action)
{
    clickActions_.insert(button, action);
    // clicked() comes from the user only; setChecked() from code does not emit it.
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { guarded(action); });
}

void EventRules::onClick(QLineEdit* edit, Action action)
{
    editClickActions_.emplace(edit, std::move(action)); // seen by the application filter
}

void EventRules::onPick(QComboBox* list, Action action)
{
    // activated() comes from the user only (mouse, keys, wheel).
    connect(list, &QComboBox::activated, this, [this, action = std::move(action)] { guarded(action); });
}

void EventRules::onSelect(QListWidget* list, Action action)
{
    // Every change of the selection by the user runs the action: a click, a
    // drag, a right-click or a key. A click on the line already selected
    // changes nothing, so a click whose press left the selection as it was
    // runs it too. A refill empties the selection and runs nothing.
    auto& changedByPress = selectionChangedByPress_[list->viewport()];
    changedByPress = false;
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list, action] {
        if (list->selectedItems().isEmpty())
            return;
        selectionChangedByPress_[list->viewport()] = true;
        guarded(action);
    });
    connect(list, &QListWidget::itemClicked, this, [this, list, action = std::move(action)] {
        if (!selectionChangedByPress_.value(list->viewport()))
            guarded(action);
    });
}

void EventRules::onChange(QLineEdit* edit, Action action)
{
    connect(edit, &QLineEdit::textChanged, this, [this, action = std::move(action)] { guarded(action); });
}

void EventRules::onExit(QLineEdit* edit, Action action)
{
    exitActions_.emplace(edit, std::move(action)); // seen by the application filter
}

void EventRules::setDefaultButton(QWidget* page, QPushButton* button)
{
    defaultButtons_.insert(page, button);
    button->setDefault(true); // the default look; Enter itself is handled below
}

void EventRules::setChecked(QCheckBox* box, bool checked)
{
    if (box->isChecked() == checked)
        return;
    {
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    }
    if (const auto it = clickActions_.constFind(box); it != clickActions_.constEnd())
        (*it)();
}

void EventRules::setText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text); // textChanged runs the change action, guarded
}

bool EventRules::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(watched, event);
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control counts; a window losing activation
        // (the error box opening, another program) is no exit.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (const auto it = exitActions_.constFind(watched); it != exitActions_.constEnd())
            guarded(*it);
        break;
    }
    case QEvent::MouseButtonPress:
        if (const auto it = selectionChangedByPress_.find(watched); it != selectionChangedByPress_.end())
            *it = false; // before the list handles the press
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        if (const auto it = editClickActions_.constFind(watched); it != editClickActions_.constEnd()) {
            auto* edit = static_cast<QLineEdit*>(watched);
            if (edit->rect().contains(mouse->position().toPoint()))
                guarded(*it);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool EventRules::handleKey(QObject* watched, QEvent* event)
{
    QWidget* focus = QApplication::focusWidget();
    // The application filter sees a key once per widget it propagates to:
    // act only on its first delivery, to the focused control of this window.
    if (watched != focus || !focus || focus->window() != window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool ctrl = key->modifiers() & Qt::ControlModifier;

    if (ctrl && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        const int count = tabs_->count();
        const bool back = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        tabs_->setCurrentIndex((tabs_->currentIndex() + (back ? count - 1 : 1)) % count);
        return true;
    }

    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
        return false; // a memo takes Enter itself
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click(); // clicked() runs its guarded action
        return true;
    }
    if (QPushButton* button = defaultButtons_.value(tabs_->currentWidget()); button && button->isEnabled())
        button->click(); // clicked() runs its guarded action
    return true;         // without a default button Enter does nothing
}

} // namespace talvex::app
