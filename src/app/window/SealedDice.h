// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace talvex::tabs {
class SessionControls;
}

namespace talvex::app {

class RecordCheckDialog;

// Dice a remote opponent can check, on the window's page menu: "Seal Dice
// with a Phrase…" starts the game again with the dice seeded by the
// opponent's phrase and keeps a record; "New Phrase" draws a phrase to send;
// "Copy Record" copies the record; "Check a Record…" checks a pasted one.
class SealedDice : public QObject {
    Q_OBJECT

public:
    // `sealed` runs once the session has started again sealed, for the
    // window to show it.
    SealedDice(QWidget* window, tabs::SessionControls& controls, std::function<void()> sealed);

    QAction* sealAction() const { return seal_; }
    QAction* newPhraseAction() const { return newPhrase_; }
    QAction* copyRecordAction() const { return copyRecord_; }
    QAction* checkRecordAction() const { return checkRecord_; }

private:
    void seal();
    void newPhrase();
    void checkRecord();

    QWidget* window_;
    tabs::SessionControls& controls_;
    std::function<void()> sealed_;
    QAction* seal_;
    QAction* newPhrase_;
    QAction* copyRecord_;
    QAction* checkRecord_;
    QPointer<RecordCheckDialog> checkDialog_;
};

} // namespace talvex::app
