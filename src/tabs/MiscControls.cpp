// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Misc. tab's controls: supply capture and dump destruction, attrition,
// air unit reduction and air drop, each a button rolling into the Misc. log.
#include "tabs/MiscChoices.h"
#include "tabs/TableBuilder.h"

namespace talvex::tabs {

// Declares the Misc. tab's controls. The roll buttons share one handler, MiscTab::press, and
// differ only in the MiscButton they pass; the check boxes and the air drop list write MiscInputs
// members. The log comes last, added in one call together with its own box and button.
void AddMiscControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    using In = MiscInputs;
    TableBuilder<MiscTab> t(rows, spinners, TabId::Misc, &Session::misc);
    // `pressed` is captured by value because the row keeps the handler after this function
    // returns; the outer lambda may capture by reference, as it is only called here.
    const auto button = [&](const char* name, const char* script, MiscButton pressed) {
        t.button(name, script, [pressed](MiscTab& m) { m.press(pressed); });
    };
    button("bCaptureDump", "captureDump", MiscButton::CaptureDump);
    button("bCaptureTrucks", "captureTrucks", MiscButton::CaptureTrucks);
    button("bCaptureOther", "captureOther", MiscButton::CaptureOther);
    button("bBlowDump", "blowDump", MiscButton::BlowDump);
    // The layout numbers run one above the script names: Button1 is attritionAr0 and Button5 is
    // attritionAr4.
    button("Button1", "attritionAr0", MiscButton::Attrition0);
    button("Button2", "attritionAr1", MiscButton::Attrition1);
    button("Button3", "attritionAr2", MiscButton::Attrition2);
    button("Button4", "attritionAr3", MiscButton::Attrition3);
    button("Button5", "attritionAr4", MiscButton::Attrition4);
    t.box("cb5OOS", "fivePlusSteps", &In::fivePlusSteps);
    button("bAirUnitReduction", "airUnitByBarrage", MiscButton::AirUnitByBarrage);
    button("bActAirUnit", "activeAirUnit", MiscButton::ActivePlane);
    button("bInactAirUnit", "inactiveAirUnit", MiscButton::InactivePlane);
    t.box("cbSelfInflicted", "advanceSelf", &In::advanceSelf);
    t.list("cbAirDropType", "airDropType", kAirDropItems, &In::airDropType);
    t.box("cbAirDropAllied", "airDropAllied", &In::allied);
    t.box("cbAirDropSoviet", "airDropSoviet", &In::soviet);
    button("bAirDrop", "airDrop", MiscButton::AirDrop);
    t.log("tMiscResult", "miscLog", "cbShowDice", "miscShowDice", "bSupplyClear", "clearMiscLog");
}

} // namespace talvex::tabs
