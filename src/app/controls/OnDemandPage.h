// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QWidget>

namespace talvex::app {

// A tab's page whose controls are made the first time it is shown: start-up
// builds only the tab a player sees first, and the time and memory of the
// others are spent when a player opens them. The page itself, with its name
// and its tab, is there from the start; build() makes and wires its controls
// and sets them as start-up would have.
class OnDemandPage : public QWidget {
public:
    OnDemandPage(const QString& name, QWidget* parent);

    void setVisible(bool visible) override;

protected:
    // Called once, just before the page first becomes visible.
    virtual void build() = 0;

private:
    bool built_ = false;
};

} // namespace talvex::app
