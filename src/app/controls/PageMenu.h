// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

class QAction;
class QMenu;
class QPoint;

namespace talvex::app {

// The context menu every page of the window shares: a right click on a page
// (or the Menu key), outside a control with a menu of its own, opens it. Its
// entries are the window's actions, the same on every page, in the order they
// were added. A log's own menu (Copy, Select All) ends with the same entries.
// The menu is made each time it opens, so a page costs nothing until then.
class PageMenu : public QObject {
    Q_OBJECT

public:
    explicit PageMenu(QObject* parent = nullptr);

    // Makes a right click on `page` open the menu.
    void installOn(QWidget* page);
    // An entry at the end of every page's menu. The action stays its owner's.
    void addAction(QAction* action);
    // The page the menu last opened on, for the entries' actions.
    QWidget* page() const { return page_; }

signals:
    // Just before the menu opens on `page`: entries that depend on the page
    // are enabled or disabled here.
    void opening(QWidget* page);

protected:
    // A page shown the first time has made its logs by then.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void open(QWidget* page, QMenu* menu, const QPoint& at);
    // Adds the page's entries to the menus of the page's logs.
    void extendLogMenus(QWidget* page);

    QList<QAction*> actions_;
    QPointer<QWidget> page_;
};

} // namespace talvex::app
