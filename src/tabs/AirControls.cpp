// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Air tab's controls: air-to-air combat, and flak with its total kept
// current from the flak sources.
#include "core/air/Flak.h"
#include "tabs/AirChoices.h"
#include "tabs/TableBuilder.h"

namespace talvex::tabs {

void AddAirControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    using A = AirTab;
    using In = AirInputs;
    TableBuilder<A> t(rows, spinners, TabId::Air, &Session::air);
    t.text("tAttAtA", "ataAttackerRating", &In::attackerRating);
    t.spinner("UpDown6", "ataAttackerRatingSpinner", "tAttAtA", {-2, 15});
    t.text("tDefAtA", "ataDefenderRating", &In::defenderRating);
    t.spinner("UpDown5", "ataDefenderRatingSpinner", "tDefAtA", {-2, 15});
    t.button("bResolveAtA", "resolveAtA", &A::resolveAtA);
    // The air-to-air results have no captions: their section names them.
    t.field("tAtADR", "ataDice", "Air to Air Dice", &A::ataDice);
    t.field("tAtAResult", "ataResult", "Air to Air Result", &A::ataResult);

    t.text("tQtyPlanes", "planes", &In::planes, nullptr, &A::leavePlanes);
    t.spinner("UpDown1", "planesSpinner", "tQtyPlanes", {kMinPlanes, kMaxPlanes});
    t.box("cbStrategicBombers", "strategicBombers", &In::strategicBombers, &A::clickStrategicBombers);
    t.list("cbFlakAB", "airBase", kAirBaseItems, &In::airBase, &A::updateFlak);
    t.text("tQtyHqs", "hqs", &In::hqs, &A::updateFlak, &A::leaveHqs);
    t.spinner("UpDown2", "hqsSpinner", "tQtyHqs", {0, 5});
    t.text("tShipFlak", "shipFlak", &In::shipFlak, &A::updateFlak, &A::leaveShipFlak);
    t.spinner("UpDown3", "shipFlakSpinner", "tShipFlak", {0, 5});
    t.box("cbCAPZone", "capZone", &In::capZone, &A::clickCapZone);
    t.box("cbEscort", "escort", &In::escort, &A::clickEscort, &A::escortEnabled);
    ControlRow& capCaption = t.other("lblCAP", "capCaption", ControlKind::Label);
    capCaption.show = [](const Session& s, ControlSnapshot& shown) {
        shown.text = s.air.capCaption();
        shown.enabled = s.air.capEnabled();
    };
    t.text("tQtyCAP", "cap", &In::cap, &A::updateFlak, &A::leaveCap, &A::capEnabled);
    // Stays usable while its field is not: it writes into it all the same.
    t.spinner("UpDown4", "capSpinner", "tQtyCAP", {0, 5});
    t.button("bFlak", "resolveFlak", &A::resolveFlak);
    t.button("bResetFlak", "resetFlak", &A::resetFlak);
    // The flak results have no captions but the planes list: their section names them.
    t.field("lblFlakPoints", "flakPoints", "Flak Points", &A::flakTotal);
    t.resultList("lbFlakResult", "flakPlanes", "Planes (Top to Bottom)", &A::flakPlanes);
    t.field("lblFlakDR", "flakDice", "Flak Dice", &A::flakDice);
}

} // namespace talvex::tabs
