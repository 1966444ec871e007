// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/AirTab.h"

#include "core/air/AirCombat.h"
#include "tabs/NumberFormat.h"
#include "tabs/SessionDice.h"
#include "tabs/Stamp.h"

#include <exception>
#include <string_view>

namespace talvex::tabs {

namespace {

// Whether a count as typed is one ("1", blanks around it allowed): "1 plane",
// and the plural for any other.
bool ReadsOne(std::string_view count)
{
    const auto first = count.find_first_not_of(" \t");
    const auto last = count.find_last_not_of(" \t");
    return first != std::string_view::npos && count.substr(first, last - first + 1) == "1";
}

} // namespace

AirTab::AirTab(SessionDice& dice, const NumberFormat& numbers, const CarryOnError& carryOn)
    : dice_(dice), numbers_(numbers), carryOn_(carryOn)
{
    // The state start-up shows: the header's total among it.
    resetFlak();
}

// ---- Air to air ------------------------------------------------------------

AtAChanceInputs AirTab::ataChanceInputs() const
{
    AtAChanceInputs in;
    in.attackerRating = numbers_.readInteger(attackerRating);
    in.defenderRating = numbers_.readInteger(defenderRating);
    return in;
}

void AirTab::resolveAtA()
{
    const AtADice dice = RollAtADice(dice_.roller());
    const AtAChanceInputs in = ataChanceInputs();
    const AtAResult result = ResolveAtA(dice, in.attackerRating, in.defenderRating);
    ataDice.show(AtADiceText(result));
    ataResult.show(AtAResultText(result));
}

// ---- The flak total ----------------------------------------------------------

void AirTab::updateFlak()
{
    FlakTotal total;
    flakPoints_ = 0;
    const auto keep = [&] { flakPoints_ = total.stored(); };

    total.addAirBase(airBase);
    keep();
    total.add(numbers_.readInteger(hqs));
    keep();
    total.add(numbers_.readInteger(shipFlak));
    keep();
    if (capZone) {
        total.addCap(numbers_.readInteger(cap), escort);
        keep();
    }
    total.applyCap();
    keep();
    if (strategicBombers) {
        total.halveForStrategicBombers();
        keep();
    }
    flakTotal.show(std::to_string(total.value()) + " pts");
}

void AirTab::setCount(std::string& count, const std::string& text)
{
    if (count == text)
        return;
    count = text;
    try {
        updateFlak();
    } catch (...) {
        carryOn_(std::current_exception());
    }
}

void AirTab::setBox(bool& box, bool ticked, void (AirTab::*click)())
{
    if (box == ticked)
        return;
    box = ticked;
    (this->*click)();
}

// ---- Exit checks -------------------------------------------------------------

void AirTab::leavePlanes()
{
    // The planes count has no change of its own to run.
    if (numbers_.readInteger(planes) > kMaxPlanes)
        planes = std::to_string(kMaxPlanes);
    if (numbers_.readInteger(planes) < kMinPlanes)
        planes = std::to_string(kMinPlanes);
}

void AirTab::leaveCount(std::string& count)
{
    if (numbers_.readInteger(count) < 0)
        setCount(count, "0");
}

void AirTab::leaveHqs()
{
    leaveCount(hqs);
}

void AirTab::leaveShipFlak()
{
    leaveCount(shipFlak);
}

void AirTab::leaveCap()
{
    leaveCount(cap);
}

// ---- Patrol zone, escort, strategic bombers --------------------------------------

void AirTab::clickCapZone()
{
    const bool patrolZone = capZone;
    escortEnabled = patrolZone;
    setBox(escort, true, &AirTab::clickEscort);
    clickEscort();
    capEnabled = patrolZone;
    setCount(cap, "0");
}

void AirTab::clickStrategicBombers()
{
    clickCapZone();
}

void AirTab::clickEscort()
{
    updateFlak();
    capCaption = escort ? "# CAP AtA >= Escort AtA" : "# CAP Units";
}

void AirTab::resetFlak()
{
    planes = "1";
    airBase = kStartAirBase;
    setCount(hqs, "0");
    setCount(shipFlak, "0");
    setBox(capZone, false, &AirTab::clickCapZone);
    setBox(strategicBombers, false, &AirTab::clickStrategicBombers);
    flakPlanes.clear();
    flakDice.clear();
    updateFlak();
}

// ---- Resolution ----------------------------------------------------------------

FlakChanceInputs AirTab::flakChanceInputs() const
{
    FlakChanceInputs in;
    in.flakPoints = flakPoints_;
    in.planes = PlanesInGroup(numbers_.readInteger(planes));
    return in;
}

void AirTab::resolveFlak()
{
    flakPlanes.clear();
    const FlakChanceInputs in = flakChanceInputs();
    // A count outside 1..4 that got here without the exit check (set while
    // the field had no focus) is corrected the same way before any die.
    if (numbers_.readInteger(planes) != in.planes)
        planes = std::to_string(in.planes);

    const FlakDice dice = RollFlakDice(dice_.roller());
    flakDice.show(FlakDiceText(dice));
    const FlakOutcome outcome = FlakOutcomeFor(dice, in.flakPoints);
    const std::vector<PlaneFate> fates = SelectFlakPlanes(in.planes, outcome, dice_.roller());
    for (int plane = 1; plane <= in.planes; ++plane)
        flakPlanes.push_back({PlaneLine(plane, fates[static_cast<std::size_t>(plane - 1)]), NextStamp()});
}

std::string AirTab::inputsText() const
{
    return "AtA " + attackerRating + " against " + defenderRating + "; flak " + std::to_string(flakPoints_) + " pts, "
           + planes + (ReadsOne(planes) ? " plane" : " planes");
}

} // namespace talvex::tabs
