// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/air/Flak.h"
#include "tabs/AirChoices.h"
#include "tabs/CarryOn.h"
#include "tabs/ResultField.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvex::tabs {

class SessionDice;
class NumberFormat;

// A line of a result list and when an action wrote it (Stamp.h).
struct ResultLine {
    std::string text;
    std::uint64_t written = 0;
};

// What "Resolve AtA" reads, read as it reads them after its dice.
struct AtAChanceInputs {
    std::int64_t attackerRating = 0;
    std::int64_t defenderRating = 0;
};

// What "Resolve Flak" reads before its dice: the total and the group.
struct FlakChanceInputs {
    std::int64_t flakPoints = 0;
    int planes = kMinPlanes; // corrected into 1..4 as the button corrects it
};

// What the player edits on the Air tab, as start-up leaves it ("Reset Flak"
// brings back the flak's part): counts and ratings as typed or spun.
struct AirInputs {
    std::string attackerRating = "4";
    std::string defenderRating = "4";
    std::string planes = "1"; // "Qty of Planes"
    AirBase airBase = kStartAirBase;
    std::string hqs = "0";
    std::string shipFlak = "0";
    std::string cap = "0"; // the combat air patrol units
    bool capZone = false;  // "Any Patrol Zone ?"
    bool strategicBombers = false;
    bool escort = true; // "Any Escort ?"
};

// The Air tab: air-to-air combat, and flak against a total kept current from
// the flak sources as the player changes them.
//
// Where an action sets a count the player can edit, the count's change runs
// as an event of its own: the total is worked out again, and an error there
// goes to the session's CarryOnError while the action carries on. Where it
// ticks or unticks a box, the box's click runs inline: an error there stops
// the action too.
class AirTab {
public:
    AirTab(SessionDice& dice, const NumberFormat& numbers, const CarryOnError& carryOn);

    AirInputs inputs;

    // What it shows besides the results: the escort box and the patrol
    // units (their caption and count) can be used only in a patrol zone, and
    // the caption says which units count.
    bool escortEnabled() const { return escortEnabled_; }
    bool capEnabled() const { return capEnabled_; }
    const std::string& capCaption() const { return capCaption_; }

    // The results.
    ResultField ataDice;                // "Air to Air Dice", "AtA DR: 8 / Hit dr: 6"
    ResultField ataResult;              // "Air to Air Result", never coloured
    ResultField flakDice;               // "Flak Dice", "Flak DR: 8 / Hit dr : 6"
    ResultField flakTotal;              // the flak header, "5 pts"
    std::vector<ResultLine> flakPlanes; // "Planes (Top to Bottom)", "1. OK"

    // "Resolve AtA": both dice, then the attacker's and the defender's
    // rating (a rating it cannot read stops it with the dice rolled, the
    // earlier results still shown), then the dice and the result.
    void resolveAtA();

    // A change of a flak source: the air base picked, a keystroke or spinner
    // step in the HQs, the ship flak or the patrol units. The total follows
    // each source in turn: a count it cannot read stops it, leaving the
    // total that flakPoints() gives at the sum of the sources before it, and
    // the header as it was.
    void updateFlak();

    // The focus leaving a count: the planes are brought into 1..4 (7
    // becomes 4, 0 becomes 1), the other counts to 0 when below it. A text it
    // cannot read stops it and stays.
    void leavePlanes();
    void leaveHqs();
    void leaveShipFlak();
    void leaveCap();

    // The player's click on a box, with its field already ticked or not as
    // the box now shows it. The patrol zone box and the strategic bombers box
    // run the same action: the escort box usable in a patrol zone and ticked
    // again, the patrol units likewise and back to "0".
    void clickCapZone();
    void clickStrategicBombers();
    // The total again, then the caption of the units that count.
    void clickEscort();

    // "Reset Flak": the flak inputs back to their start, the planes list and
    // the flak dice cleared, and the total again.
    void resetFlak();
    // As start-up leaves the tab: every input at its start, every result
    // cleared but the total, worked out again.
    void restart();

    // "Resolve Flak": the planes count (a text it cannot read stops it before
    // any die, the list already cleared), corrected into 1..4 before the
    // dice; then the flak dice against the total and each plane's line.
    void resolveFlak();

    // The flak total a resolution uses. The header shows it, except after a
    // count that could not be read: then it holds the sum so far (at the
    // 32-bit limits when beyond them).
    std::int32_t flakPoints() const { return flakPoints_; }

    // The inputs each button reads, as it reads them, without its dice:
    // throws where it would stop.
    AtAChanceInputs ataChanceInputs() const;
    FlakChanceInputs flakChanceInputs() const;
    // The inputs in words, as the player set them.
    std::string inputsText() const;

private:
    // An action sets a count's text: when it differs, the total follows as
    // an event of its own, carried on after an error.
    void setCount(std::string& count, const std::string& text);
    // An action ticks or unticks a box: when it changes, its click runs.
    void setBox(bool& box, bool ticked, void (AirTab::*click)());
    void leaveCount(std::string& count);

    SessionDice& dice_;
    const NumberFormat& numbers_;
    const CarryOnError& carryOn_;
    std::int32_t flakPoints_ = 0; // written only by updateFlak
    bool escortEnabled_ = false;
    bool capEnabled_ = false;
    std::string capCaption_ = "# CAP Units";
};

} // namespace talvex::tabs
