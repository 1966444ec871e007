// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace talvex::app {

class ControlEvents;

// An up-down spinner attached to an edit: each step writes the new position
// into the edit (its change action runs), within min..max and never wrapping.
// It never limits what is typed; a step starts from the edit's number when
// the text holds one, or else from the last position.
class UpDown : public QWidget {
    Q_OBJECT

public:
    explicit UpDown(QWidget* parent = nullptr);

    // Attaches the spinner to a named edit (see AccessibleNames.h).
    void associate(QLineEdit* edit, int min, int max, ControlEvents* events);
    // The same, within the range the window's spinners table gives this
    // spinner's objectName (udAttAR, UpDown1...).
    void associate(QLineEdit* edit, ControlEvents* events);
    int minimum() const { return min_; }
    int maximum() const { return max_; }

    void stepBy(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    QLineEdit* edit_ = nullptr;
    ControlEvents* events_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace talvex::app
