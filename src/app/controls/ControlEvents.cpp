// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/ControlEvents.h"

#include "tabs/SessionControls.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace talvex::app {

void SelectStartOfEntry(QLineEdit* edit)
{
    edit->setSelection(0, static_cast<int>(std::min<qsizetype>(tabs::kSelectedOnClick, edit->text().size())));
}

void ControlEvents::onClick(QAbstractButton* button, Action action)
{
    clickActions_.insert(button, action);
    // clicked() comes from the user only; setChecked() from code does not emit it.
    connect(button, &QAbstractButton::clicked, this, [this, action = std::move(action)] { guard_.run(action); });
}

void ControlEvents::onClick(QLineEdit* edit, Action action)
{
    editClickActions_.emplace(edit, std::move(action));
    edit->installEventFilter(this);
}

void ControlEvents::onPick(QComboBox* list, Action action)
{
    // activated() comes from the user only (mouse, keys, wheel).
    connect(list, &QComboBox::activated, this, [this, action = std::move(action)] { guard_.run(action); });
}

void ControlEvents::onSelect(QListWidget* list, Action action)
{
    // Every change of the selection by the user runs the action: a click, a
    // drag, a right-click or a key. A click on the line already selected
    // changes nothing, so a click whose press left the selection as it was
    // runs it too. A refill empties the selection and runs nothing.
    QWidget* viewport = list->viewport();
    selectionChangedByPress_.insert(viewport, false);
    viewport->installEventFilter(this);
    connect(list, &QListWidget::itemSelectionChanged, this, [this, list, viewport, action] {
        if (list->selectedItems().isEmpty())
            return;
        selectionChangedByPress_[viewport] = true;
        guard_.run(action);
    });
    connect(list, &QListWidget::itemClicked, this, [this, viewport, action = std::move(action)] {
        if (!selectionChangedByPress_.value(viewport))
            guard_.run(action);
    });
}

void ControlEvents::onChange(QLineEdit* edit, Action action)
{
    connect(edit, &QLineEdit::textChanged, this, [this, action = std::move(action)] { guard_.run(action); });
}

void ControlEvents::onExit(QLineEdit* edit, Action action)
{
    exitActions_.emplace(edit, std::move(action));
    edit->installEventFilter(this);
}

void ControlEvents::setChecked(QCheckBox* box, bool checked)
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

void ControlEvents::setText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text); // textChanged runs the change action, guarded
}

bool ControlEvents::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control counts; a window losing activation
        // (the error box opening, another program) is no exit.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            break;
        if (const auto it = exitActions_.constFind(watched); it != exitActions_.constEnd())
            guard_.run(*it);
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
                guard_.run(*it);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace talvex::app
