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
    // The npos test comes first because a blank count has no start to cut from. For " 1 " both
    // positions are 1, so the cut is one character long and matches; "01" does not match and takes
    // the plural.
    return first != std::string_view::npos && count.substr(first, last - first + 1) == "1";
}

} // namespace

// The dice, number format and error handler are kept by reference, so they must outlive the tab.
// The inputs already stand at their start here, so resetFlak finds no count or box to change and
// only its closing updateFlak works out the total.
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
    in.attackerRating = numbers_.readInteger(inputs.attackerRating);
    in.defenderRating = numbers_.readInteger(inputs.defenderRating);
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
    // Run after each source, because the next readInteger may throw and flakPoints_ must then
    // already hold the sum up to that point.
    const auto keep = [&] { flakPoints_ = total.stored(); };

    total.addAirBase(inputs.airBase);
    keep();
    total.add(numbers_.readInteger(inputs.hqs));
    keep();
    total.add(numbers_.readInteger(inputs.shipFlak));
    keep();
    if (inputs.capZone) {
        total.addCap(numbers_.readInteger(inputs.cap), inputs.escort);
        keep();
    }
    // This runs outside a patrol zone too; there addCap was skipped, so neither the patrol units
    // nor the escort has reached the total.
    total.applyCap();
    keep();
    if (inputs.strategicBombers) {
        total.halveForStrategicBombers();
        keep();
    }
    flakTotal.show(std::to_string(total.value()) + " pts");
}

void AirTab::setCount(std::string& count, const std::string& text)
{
    if (count == text)
        return;
    // The text is stored before the update because `count` is one of the inputs updateFlak reads.
    // It stays stored if the update fails.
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
    // The box is set before its click runs, since the click reads it: clickCapZone takes the
    // patrol zone from inputs.capZone.
    box = ticked;
    (this->*click)();
}

// ---- Exit checks -------------------------------------------------------------

void AirTab::leavePlanes()
{
    // The planes count has no change of its own to run.
    if (numbers_.readInteger(inputs.planes) > kMaxPlanes)
        inputs.planes = std::to_string(kMaxPlanes);
    // Read afresh, so this sees the correction made above. A count already within the limits keeps
    // its text as typed.
    if (numbers_.readInteger(inputs.planes) < kMinPlanes)
        inputs.planes = std::to_string(kMinPlanes);
}

void AirTab::leaveCount(std::string& count)
{
    // Going through setCount makes the total follow: "-3" becomes "0" and updateFlak runs. There
    // is no upper limit here.
    if (numbers_.readInteger(count) < 0)
        setCount(count, "0");
}

void AirTab::leaveHqs()
{
    leaveCount(inputs.hqs);
}

void AirTab::leaveShipFlak()
{
    leaveCount(inputs.shipFlak);
}

void AirTab::leaveCap()
{
    leaveCount(inputs.cap);
}

// ---- Patrol zone, escort, strategic bombers --------------------------------------

void AirTab::clickCapZone()
{
    const bool patrolZone = inputs.capZone;
    escortEnabled_ = patrolZone;
    // This runs clickEscort only if the escort was unticked. The direct call below makes sure the
    // total and the caption are renewed when it was already ticked.
    setBox(inputs.escort, true, &AirTab::clickEscort);
    clickEscort();
    capEnabled_ = patrolZone;
    // Comes last, after a total that may still count the old units: in a patrol zone, "3" becoming
    // "0" runs updateFlak once more and takes them out.
    setCount(inputs.cap, "0");
}

void AirTab::clickStrategicBombers()
{
    // The halving needs no step of its own: clickCapZone reaches updateFlak, which reads the
    // bombers box.
    clickCapZone();
}

void AirTab::clickEscort()
{
    updateFlak();
    capCaption_ = inputs.escort ? "# CAP AtA >= Escort AtA" : "# CAP Units";
}

void AirTab::restart()
{
    // The inputs are replaced whole, with no change or click run, so the enabled flags and the
    // caption have to be set by hand below.
    inputs = {};
    escortEnabled_ = false;
    capEnabled_ = false;
    capCaption_ = "# CAP Units";
    for (ResultField* field : {&ataDice, &ataResult, &flakDice, &flakTotal})
        field->clear();
    flakPlanes.clear();
    updateFlak();
}

void AirTab::resetFlak()
{
    // Each as an action sets it: a count's change and a box's click run.
    const AirInputs start;
    inputs.planes = start.planes;
    inputs.airBase = start.airBase;
    setCount(inputs.hqs, start.hqs);
    setCount(inputs.shipFlak, start.shipFlak);
    // The escort and the patrol units are not set here by name; they go back through clickCapZone,
    // which runs only if one of these two boxes changes.
    setBox(inputs.capZone, start.capZone, &AirTab::clickCapZone);
    setBox(inputs.strategicBombers, start.strategicBombers, &AirTab::clickStrategicBombers);
    flakPlanes.clear();
    flakDice.clear();
    updateFlak();
}

// ---- Resolution ----------------------------------------------------------------

FlakChanceInputs AirTab::flakChanceInputs() const
{
    FlakChanceInputs in;
    // The points come from the stored total, not from the header's text, which can be older after
    // an unreadable count.
    in.flakPoints = flakPoints_;
    in.planes = PlanesInGroup(numbers_.readInteger(inputs.planes));
    return in;
}

void AirTab::resolveFlak()
{
    flakPlanes.clear();
    const FlakChanceInputs in = flakChanceInputs();
    // A count outside 1..4 that got here without the exit check (set while
    // the field had no focus) is corrected the same way before any die.
    if (numbers_.readInteger(inputs.planes) != in.planes)
        inputs.planes = std::to_string(in.planes);

    const FlakDice dice = RollFlakDice(dice_.roller());
    flakDice.show(FlakDiceText(dice));
    const FlakOutcome outcome = FlakOutcomeFor(dice, in.flakPoints);
    const std::vector<PlaneFate> fates = SelectFlakPlanes(in.planes, outcome, dice_.roller());
    // Planes count from 1 but the fates from 0, so plane 1 reads fates[0]; there must be a fate
    // for each plane in the group. Each line takes its own stamp.
    for (int plane = 1; plane <= in.planes; ++plane)
        flakPlanes.push_back({PlaneLine(plane, fates[static_cast<std::size_t>(plane - 1)]), NextStamp()});
}

std::string AirTab::inputsText() const
{
    // The planes are worded from their text without reading a number, so a count that readInteger
    // would refuse can still be described.
    return "AtA " + inputs.attackerRating + " against " + inputs.defenderRating + "; flak "
           + std::to_string(flakPoints_) + " pts, " + inputs.planes + (ReadsOne(inputs.planes) ? " plane" : " planes");
}

} // namespace talvex::tabs
