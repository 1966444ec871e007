// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "controls/PageMenu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace talvex::app {

PageMenu::PageMenu(QObject* parent) : QObject(parent) {}

void PageMenu::installOn(QWidget* page)
{
    // Controls without a menu of their own pass the request up to the page.
    page->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(page, &QWidget::customContextMenuRequested, this,
            [this, page](const QPoint& at) { open(page, page->mapToGlobal(at)); });
}

void PageMenu::addAction(QAction* action)
{
    actions_.append(action);
}

void PageMenu::open(QWidget* page, const QPoint& at)
{
    page_ = page;
    emit opening(page);
    auto* menu = new QMenu(page);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addActions(actions_);
    menu->popup(at);
}

} // namespace talvex::app
