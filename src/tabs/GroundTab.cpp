// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/GroundTab.h"

#include "core/ground/GroundCombat.h"
#include "core/numbers/FloatOps.h"
#include "tabs/NumberFormat.h"
#include "tabs/SessionDice.h"
#include "tabs/TerrainChoices.h"
#include "tabs/Words.h"

namespace talvex::tabs {
namespace {

// Resolves ground combat from the inputs as typed: they are read and checked, surprise is rolled,
// then combat, and the table lookup joins the two. Each result field is written as soon as its
// value is known. Nothing is caught here, so after a throw the fields already written hold the new
// combat while the later ones keep what they showed before.
std::string rollText(int roll, std::int64_t modified)
{
    return std::to_string(roll) + "/" + std::to_string(modified);
}

// Each side is judged by its own harm: an unharmed defender shows Good, though that is no gain for
// the attacker.
FieldTone harmTone(bool harmed)
{
    return harmed ? FieldTone::Bad : FieldTone::Good;
}

} // namespace

GroundTab::GroundTab(SessionDice& dice, const NumberFormat& numbers) : dice_(dice), numbers_(numbers) {}

GroundChanceInputs GroundTab::chanceInputs() const
{
    // Factors in single precision, then the ratio: a zero divisor or an
    // overflow stops here, before the ratings are read.
    GroundChanceInputs in;
    const float attackerFactor = CheckedToSingle(numbers_.readReal(inputs.attackerFactors));
    const float defenderFactor = CheckedToSingle(numbers_.readReal(inputs.defenderFactors));
    in.ratio = GroundOddsRatio(attackerFactor, defenderFactor);
    in.ratings.attacker = numbers_.readInteger(inputs.attackerRating);
    in.ratings.defender = numbers_.readInteger(inputs.defenderRating);
    in.ratings.hedgehog = numbers_.readInteger(inputs.hedgehog);
    in.terrain = inputs.terrain;
    in.overrun = inputs.overrun;
    return in;
}

void GroundTab::resolveCombat()
{
    // Reading everything first means an unreadable field throws with no die drawn and the previous
    // results still in place.
    const GroundChanceInputs in = chanceInputs();

    const Surprise rolled = RollSurprise(dice_.roller(), in.ratings, in.overrun);
    surpriseRoll.show(rollText(rolled.roll, rolled.modifiedRoll));
    if (rolled.side == SurpriseSide::None)
        surprise.show("none", FieldTone::Neutral);
    else
        surprise.show(SurpriseText(rolled.side, rolled.shiftRoll),
                      rolled.side == SurpriseSide::Attacker ? FieldTone::Good : FieldTone::Bad);

    // Drawn from the same roller after surprise, so swapping the two would change which dice each
    // gets. Surprise supplies the column shift and this roll the row for the lookup below.
    const CombatRoll combat = RollCombat(dice_.roller(), in.ratings);
    combatRoll.show(rollText(combat.roll, combat.modifiedRoll));

    // Rounding the odds can fail here, with the rolls above already shown.
    const CombatOutcome outcome = LookUpGroundCombat(in.ratio, inputs.terrain, rolled.columnShift, combat.row);
    odds.show(OddsText(outcome.odds));
    column.show(ColumnText(outcome.rawColumn, outcome.finalColumn));

    const CombatResult& result = outcome.result;
    attacker.show(AttackerResultText(result, in.overrun), harmTone(AttackerHarmed(result)));
    defender.show(DefenderResultText(result), harmTone(DefenderHarmed(result)));
}

void GroundTab::resetCombat()
{
    // Brings back the defaults declared in GroundInputs, such as factors "1" and ratings "3".
    inputs = {};
    for (ResultField* field : {&surprise, &attacker, &defender, &surpriseRoll, &odds, &column, &combatRoll})
        field->clear();
}

std::string GroundTab::inputsText() const
{
    // The typed strings go in unparsed, so a field that resolveCombat could not read still appears
    // here as entered.
    return "attacker " + inputs.attackerFactors + " CF, AR " + inputs.attackerRating + "; defender "
           + inputs.defenderFactors + " CF, AR " + inputs.defenderRating + ", hedgehog " + inputs.hedgehog + "; "
           + CaptionOf(kTerrainItems, inputs.terrain) + "; " + OnOff(inputs.overrun, "overrun");
}

} // namespace talvex::tabs
