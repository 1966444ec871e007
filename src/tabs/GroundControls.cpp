// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Ground tab's controls: ground combat with surprise.
#include "tabs/TableBuilder.h"
#include "tabs/TerrainChoices.h"

namespace talvex::tabs {

// Declares the Ground tab's controls, tying each pair of names to a GroundInputs member, a
// GroundTab result field or one of its two actions. The calls stand in the tab's reading order,
// which the rows are meant to keep. A spinner names its edit by the edit's layout name, so
// renaming a field means changing both strings.
void AddGroundControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    using G = GroundTab;
    using In = GroundInputs;
    TableBuilder<G> t(rows, spinners, TabId::Ground, &Session::ground);
    t.text("tAttCF", "attackerFactors", &In::attackerFactors).selectsOnClick = true;
    t.text("tAttAR", "attackerRating", &In::attackerRating);
    t.spinner("udAttAR", "attackerRatingSpinner", "tAttAR", {-10, 10});
    t.text("tDefCF", "defenderFactors", &In::defenderFactors).selectsOnClick = true;
    t.text("tDefAR", "defenderRating", &In::defenderRating);
    t.spinner("udDefAR", "defenderRatingSpinner", "tDefAR", {-10, 10});
    t.text("tDefHog", "hedgehog", &In::hedgehog);
    // The range bounds the spinner's steps; text typed into the field is read separately, by
    // GroundTab::chanceInputs.
    t.spinner("udDefHog", "hedgehogSpinner", "tDefHog", {0, 4});
    t.list("cbTerrain", "terrain", kTerrainItems, &In::terrain);
    t.box("cbOverrun", "overrun", &In::overrun);
    // DefaultButton returns the first row so marked on a tab, so a second mark here would have no
    // effect.
    t.button("bResolveCombat", "resolveCombat", &G::resolveCombat).isDefault = true;
    t.button("bResetGroundCombat", "resetCombat", &G::resetCombat);
    t.tonedField("tSurpriseResult", "surprise", "Surprise", &G::surprise);
    t.tonedField("tAttackerResult", "attackerResult", "Attacker", &G::attacker);
    t.tonedField("tDefenderResult", "defenderResult", "Defender", &G::defender);
    t.field("tSurpriseDR", "surpriseRoll", "Surprise DR (Original/Modified)", &G::surpriseRoll);
    t.field("tCombatOdds", "odds", "Combat Odds", &G::odds);
    t.field("tColumn", "column", "Column (Original/Final)", &G::column);
    t.field("tCombatDR", "combatRoll", "Combat DR (Original/Modified)", &G::combatRoll);
}

} // namespace talvex::tabs
