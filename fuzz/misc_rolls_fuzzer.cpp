// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The one-roll actions of the Misc. tab with choices and dice from the fuzz
// data, each checked against the rule's own table: the sentence, and the roll
// it shows (the modified roll where a modifier applies). A rating or air-drop
// type outside its list is refused with InternalError.

#include "FuzzCheck.h"
#include "FuzzDice.h"
#include "FuzzInput.h"
#include "core/errors/InternalError.h"
#include "core/misc/MiscRolls.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

using namespace talvex;
using namespace talvex::fuzz;

namespace {

// Both halves must match exactly: the sentence down to its double spaces, and the number shown.
// Callers pass the roll they worked out from the recorded dice, modifiers included, so a modifier
// that changes the outcome but not the logged number is caught too.
void checkLogged(const LoggedRoll& logged, const std::string& text, int roll)
{
    FUZZ_CHECK(logged.text == text && logged.roll == roll,
               "logged " + Printable(logged.text) + " (dr: " + std::to_string(logged.roll) + "), expected "
                   + Printable(text) + " (dr: " + std::to_string(roll) + ")");
}

// Passes when the action rolled once, with the given number of dice in that one call; two separate
// single dice would fail a count of 2. Callers run it before they read calls()[0].
void checkOneDie(const FuzzDice& dice, int count)
{
    FUZZ_CHECK(dice.calls().size() == 1 && dice.calls()[0].count == count,
               "one roll of " + std::to_string(count) + " dice");
}

// The expected sentence is a share picked by action and die, followed by an ending picked by
// action alone.
void checkSupply(FuzzInput& input)
{
    const int action = input.pick(4);
    FuzzDice dice(input);
    const LoggedRoll logged = RollSupply(static_cast<SupplyAction>(action), dice.fn());
    checkOneDie(dice, 1);
    const int die = dice.calls()[0].sum;

    // Rows follow the numeric values of SupplyAction and columns are the die minus one, so
    // reordering the enum means reordering both tables. Action 1 with a die of 4 reads row 1,
    // column 3: "50%".
    static constexpr std::array<std::array<const char*, 6>, 4> kShares{{
        {"25%", "50%", "50%", "75%", "75%", "100%"},
        {"None", "25%", "25%", "50%", "50%", "75%"},
        {"None", "None", "25%", "50%", "50%", "75%"},
        {"None", "None", "25%", "50%", "75%", "100%"},
    }};
    static constexpr std::array<const char*, 4> kEndings{
        " of Supplies Destroyed.",
        " of Supply Dump is Captured.  The remainder is destroyed.",
        " of Trucks (and Supply) is Captured.  The remainder displace up to 10 hexes.",
        " of Transport (and Supply) is Captured.  The remainder displace up to 5 hexes.",
    };
    std::string text = kShares[static_cast<std::size_t>(action)][static_cast<std::size_t>(die - 1)];
    // A 100% capture leaves no remainder, so the sentence about displacing it is dropped.
    const bool allCaptured = action == static_cast<int>(SupplyAction::CaptureOther) && die == 6;
    text += allCaptured ? " of Transport (and Supply) is Captured." : kEndings[static_cast<std::size_t>(action)];
    checkLogged(logged, text, die);
}

void checkAttrition(FuzzInput& input)
{
    // The signed cast comes first because % keeps the sign of its left operand: a byte of 255
    // becomes -1 and stays -1, which tests the refusal below zero.
    const int rating = static_cast<std::int8_t>(input.byte()) % 8; // -7..7: a few beyond the buttons
    const bool fivePlus = input.flag();
    FuzzDice dice(input);
    if (rating < 0 || rating > 4) {
        try {
            RollAttrition(rating, fivePlus, dice.fn());
            FUZZ_CHECK(false, "attrition rating " + std::to_string(rating) + " was accepted");
        } catch (const InternalError&) {
        }
        // The refusal has to come before any die is thrown, not after a wasted roll.
        FUZZ_CHECK(dice.calls().empty(), "dice rolled for a refused rating");
        return;
    }
    const LoggedRoll logged = RollAttrition(rating, fivePlus, dice.fn());
    checkOneDie(dice, 2);
    const int modified = dice.calls()[0].sum + (fivePlus ? 3 : 0);

    // "1 Step", "2 Steps", "4 Steps" and "All Steps" from these rolls on.
    // clang-format off
    static constexpr std::array<std::array<int, 4>, 5> kFrom{{
        {2, 4, 6, 8}, {3, 5, 7, 9}, {4, 6, 8, 10}, {6, 8, 10, 12}, {9, 11, 12, 13}}};
    // clang-format on
    static constexpr std::array<const char*, 5> kResults{"No Steps", "1 Step", "2 Steps", "4 Steps", "All Steps"};
    // Each row of kFrom ascends, so the number of thresholds reached is the index into kResults.
    // Rating 2 with a roll of 7 and fivePlus gives 10, which reaches 4, 6, 8 and 10: result 4,
    // "All Steps".
    std::size_t result = 0;
    for (const int from : kFrom[static_cast<std::size_t>(rating)])
        result += modified >= from ? 1 : 0;
    checkLogged(logged, std::string(kResults[result]) + " Lost to Attrition.", modified);
}

void checkAirUnitReduction(FuzzInput& input)
{
    const int kind = input.pick(3);
    const bool advanceSelf = input.flag();
    FuzzDice dice(input);
    const LoggedRoll logged = RollAirUnitReduction(static_cast<AirUnitReduction>(kind), advanceSelf, dice.fn());

    // The two branches run in opposite directions: a barrage reduces on a high single die, the
    // other kinds on a low sum of two dice.
    bool reduced = false;
    int modified = 0;
    if (kind == static_cast<int>(AirUnitReduction::ByBarrage)) {
        checkOneDie(dice, 1);
        modified = dice.calls()[0].sum; // "Advance / Self" does not apply
        reduced = modified >= 5;
    } else {
        checkOneDie(dice, 2);
        // The modifier makes a reduction less likely: an ActivePlane roll of 3 would reduce, but
        // with advanceSelf it becomes 5, above the limit of 4.
        modified = dice.calls()[0].sum + (advanceSelf ? 2 : 0);
        reduced = modified <= (kind == static_cast<int>(AirUnitReduction::ActivePlane) ? 4 : 6);
    }
    checkLogged(logged, reduced ? "Reduce Air Unit" : "No Effect on Air Unit", modified);
}

void checkAirDrop(FuzzInput& input)
{
    const int type = static_cast<std::int8_t>(input.byte()) % 10; // -9..9: a few beyond the list
    const bool allied = input.flag();
    const bool soviet = input.flag();
    FuzzDice dice(input);
    if (type < 0 || type >= 8) {
        try {
            RollAirDrop(static_cast<AirDropType>(type), allied, soviet, dice.fn());
            FUZZ_CHECK(false, "air-drop type " + std::to_string(type) + " was accepted");
        } catch (const InternalError&) {
        }
        FUZZ_CHECK(dice.calls().empty(), "dice rolled for a refused type");
        return;
    }
    const LoggedRoll logged = RollAirDrop(static_cast<AirDropType>(type), allied, soviet, dice.fn());
    checkOneDie(dice, 2);
    // The two penalties are independent and add up to -2 when both flags are set.
    const int modified = dice.calls()[0].sum - (allied ? 1 : 0) - (soviet ? 1 : 0);
    static constexpr std::array<int, 8> kMustExceed{4, 5, 5, 6, 3, 4, 4, 5};
    const std::string kind = type < 4 ? "Paradrop" : "Glider";
    // Equalling the number is a failure. Type 3 with a roll of 8 and both flags gives 6, which
    // does not exceed 6: "Paradrop Failed", logged with 6.
    const bool success = modified > kMustExceed[static_cast<std::size_t>(type)];
    checkLogged(logged, kind + (success ? " Success" : " Failed"), modified);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // The first choice drawn from the data selects the one action this input exercises; the
    // default branch takes the remaining value, 3.
    switch (input.pick(4)) {
    case 0:
        checkSupply(input);
        break;
    case 1:
        checkAttrition(input);
        break;
    case 2:
        checkAirUnitReduction(input);
        break;
    default:
        checkAirDrop(input);
        break;
    }
    return 0;
}
