// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/chances/MiscChances.h"
#include "core/misc/MiscRolls.h"
#include "tabs/MiscChoices.h"
#include "tabs/ResultLog.h"

#include <string>

namespace talvex::tabs {

class SessionDice;

// The Misc. tab's buttons, in the layout's order: each rolls once and
// appends one line to the Misc. log.
enum class MiscButton {
    CaptureDump,
    CaptureTrucks,
    CaptureOther,
    BlowDump,
    Attrition0,
    Attrition1,
    Attrition2,
    Attrition3,
    Attrition4, // "AR 4+"
    AirUnitByBarrage,
    ActivePlane,
    InactivePlane,
    AirDrop,
};

// What the player edits on the Misc. tab, as start-up leaves it.
struct MiscInputs {
    bool fivePlusSteps = false; // "5+ Steps", for attrition
    bool advanceSelf = false;   // "Advance / Self", for the planes reduced by a ground unit
    AirDropType airDropType = kStartAirDropType;
    bool allied = false; // "Allied ETO 1944 or Earlier"
    bool soviet = false;
};

// The Misc. tab: supply capture and dump destruction, attrition, air unit
// reduction and air drop.
class MiscTab {
public:
    explicit MiscTab(SessionDice& dice) : dice_(dice) {}

    MiscInputs inputs;

    ResultLog log;

    // The button's roll, logged with the roll it shows.
    void press(MiscButton button);
    // As start-up leaves the tab: every input at its start, the log empty.
    void restart()
    {
        inputs = {};
        log.restart();
    }

    // The inputs the buttons read, and in words.
    MiscChanceInputs chanceInputs() const;
    std::string inputsText() const;

private:
    SessionDice& dice_;
};

} // namespace talvex::tabs
