// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace talvex::app {

// The arrows of an up-down spinner beside the edit it writes into. A click
// on an arrow, or Up or Down in the edit, asks for a step; where the step
// goes (the edit's number or the last position, within the spinner's range,
// never wrapping) is the session's to say (tabs::SpinnerModel), and the
// edit then shows it. It never limits what is typed.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    // Ties the spinner to its edit, which names its arrows ("Increase ..."):
    // the edit must be named first (see AccessibleNames.h).
    void attach(QLineEdit* edit);

signals:
    // A step up (+1) or down (-1) the player asked for, while enabled.
    void stepped(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void step(int delta);

    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* edit_ = nullptr;
};

} // namespace talvex::app
