// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>
#include <QVariant>

namespace talvex::app {

namespace {

QShortcut* WindowShortcut(const QKeySequence& keys, QWidget* window)
{
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

// The page property that holds its default button.
constexpr const char* kDefaultButton = "talvexDefaultButton";

QPushButton* DefaultButtonOf(QWidget* page)
{
    return page ? qobject_cast<QPushButton*>(page->property(kDefaultButton).value<QObject*>()) : nullptr;
}

} // namespace

WindowKeys::WindowKeys(QWidget* window, QTabWidget* tabs) : QObject(window), window_(window), tabs_(tabs)
{
    // Shift+Tab arrives as Backtab; Qt's shortcut map matches it to Shift+Tab.
    connect(WindowShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), window), &QShortcut::activated, this,
            [this] { cycleTabs(1); });
    connect(WindowShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), window), &QShortcut::activated, this,
            [this] { cycleTabs(-1); });

    // The keys desktop programs close with: Ctrl+Q and the platform's own.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(QKeySequence::Close)}) {
        if (!keys.isEmpty())
            connect(WindowShortcut(keys, window), &QShortcut::activated, window, &QWidget::close);
    }

    // Enter reaches the window when the focused control does not take it.
    window->installEventFilter(this);
}

void WindowKeys::setDefaultButton(QWidget* page, QPushButton* button)
{
    page->setProperty(kDefaultButton, QVariant::fromValue<QObject*>(button));
    button->setDefault(true); // the look only: Qt acts on it in dialogs alone
}

void WindowKeys::cycleTabs(int step)
{
    const int count = tabs_->count();
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window_)
        return false;
    if (qobject_cast<QPlainTextEdit*>(focus) || qobject_cast<QTextEdit*>(focus))
        return true; // a log keeps Enter to itself
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click(); // clicked() runs its guarded action
        return true;
    }
    if (QPushButton* button = DefaultButtonOf(tabs_->currentWidget()); button && button->isEnabled())
        button->click(); // clicked() runs its guarded action
    return true;         // without a default button Enter does nothing
}

} // namespace talvex::app
