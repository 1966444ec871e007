// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QDialog>

class QPlainTextEdit;

namespace talvex::app {

// "Check a Record…": the player pastes a dice record and is told whether
// every result follows from its phrase and its actions, or which line
// differs, with what the dice give and what the record says.
class RecordCheckDialog : public QDialog {
    Q_OBJECT

public:
    explicit RecordCheckDialog(QWidget* mainWindow);

private:
    void check();

    QPlainTextEdit* record_;
    QPlainTextEdit* verdict_;
};

} // namespace talvex::app
