// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace talvex::tabs {
class Session;
}

namespace talvex::app {

class ChanceList;
class DiceService;
struct ShownChances;

// The Chances window: for the tab the main window shows and its inputs as
// they stand, the exact chance of every outcome of its buttons. While shown
// it follows the tab and every change of its inputs; it only reads them. F2
// or Esc closes it; Ctrl+C or "Copy" copies it as plain text.
class ChancesWindow : public QWidget {
    Q_OBJECT

public:
    ChancesWindow(QTabWidget* tabs, const tabs::Session& session, const DiceService& dice, QWidget* mainWindow);
    ~ChancesWindow() override;

    // Shows it beside the main window without taking the focus from it,
    // within the screen it opens on (ChancesPlacement.h), or brings it to
    // the front.
    void showBesideMainWindow();

    // What Ctrl+C copies: a line naming the tab and its inputs, then a line
    // per row "<outcome>\t<percentage>%\t<fraction>".
    QString plainText() const;
    void copyToClipboard() const;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Within the screen, its frame included, once the frame is known.
    void fitOnScreen();
    void followShownTab();
    void stopFollowing();
    void refresh();
    void render();

    QTabWidget* tabs_;
    const tabs::Session& session_;
    const DiceService& dice_;
    QWidget* mainWindow_;
    QLabel* header_;
    ChanceList* list_;
    QPushButton* copy_;
    QSize wanted_;            // the size it opens at where the screen holds it
    bool fitPending_ = false; // shown, not yet fitted with its real frame
    QTimer pending_;
    bool handBackActivation_ = false; // one refresh for a burst of changes, after their own handlers
    std::vector<QMetaObject::Connection> watches_;
    QMetaObject::Connection tabWatch_;
    // The rules library's headers stay out of this one: moc cannot read them.
    std::unique_ptr<ShownChances> shown_;
};

} // namespace talvex::app
