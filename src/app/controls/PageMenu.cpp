// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/PageMenu.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QWidget>

namespace talvex::app {

PageMenu::PageMenu(QObject* parent) : QObject(parent) {}

void PageMenu::installOn(QWidget* page)
{
    // Controls without a menu of their own pass the request up to the page.
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page, &QWidget::customContextMenuRequested, this,
            [this, page](const QPoint& at) { open(page, new QMenu(page), page->mapToGlobal(at)); });
    page->installEventFilter(this);
    extendLogMenus(page);
}

bool PageMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType())
        extendLogMenus(static_cast<QWidget*>(watched));
    return QObject::eventFilter(watched, event);
}

void PageMenu::extendLogMenus(QWidget* page)
{
    for (QPlainTextEdit* log : page->findChildren<QPlainTextEdit*>()) {
        if (log->contextMenuPolicy() == Qt::CustomContextMenu)
            continue; // extended already
        log->setContextMenuPolicy(Qt::CustomContextMenu);
        // The log's own entries first, at the point clicked (in its viewport).
        connect(log, &QWidget::customContextMenuRequested, this, [this, page, log](const QPoint& at) {
            QMenu* menu = log->createStandardContextMenu(at);
            menu->addSeparator();
            open(page, menu, log->viewport()->mapToGlobal(at));
        });
    }
}

void PageMenu::addAction(QAction* action)
{
    actions_.append(action);
}

void PageMenu::open(QWidget* page, QMenu* menu, const QPoint& at)
{
    page_ = page;
    emit opening(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions_);
    menu->popup(at);
}

} // namespace talvex::app
