// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/MiscTab.h"

#include "core/errors/InternalError.h"
#include "tabs/SessionDice.h"
#include "tabs/Words.h"

namespace talvex::tabs {
namespace {

// Turns a press of one of the tab's buttons into one roll and one log line. The press method
// passes the whole tab here, and the switch picks the rule function for the button, giving it the
// dice source and the inputs that rule depends on, as they stand at that moment. The text and roll
// that come back are then appended to the log. The two const methods report the same inputs
// without rolling, as a struct and as words.
LoggedRoll roll(MiscButton button, const MiscTab& tab, const RollDiceFn& dice)
{
    switch (button) {
    case MiscButton::CaptureDump:
        return RollSupply(SupplyAction::CaptureDump, dice);
    case MiscButton::CaptureTrucks:
        return RollSupply(SupplyAction::CaptureTrucks, dice);
    case MiscButton::CaptureOther:
        return RollSupply(SupplyAction::CaptureOther, dice);
    case MiscButton::BlowDump:
        return RollSupply(SupplyAction::BlowDump, dice);
    case MiscButton::Attrition0:
    case MiscButton::Attrition1:
    case MiscButton::Attrition2:
    case MiscButton::Attrition3:
    case MiscButton::Attrition4:
        // The attrition buttons are consecutive in MiscButton, so the distance from Attrition0 is
        // the first argument: Attrition3 gives 3. An enumerator inserted among them would shift
        // it.
        return RollAttrition(static_cast<int>(button) - static_cast<int>(MiscButton::Attrition0),
                             tab.inputs.fivePlusSteps, dice);
    case MiscButton::AirUnitByBarrage:
        // A single die; "Advance / Self" does not count here.
        return RollAirUnitReduction(AirUnitReduction::ByBarrage, false, dice);
    case MiscButton::ActivePlane:
        return RollAirUnitReduction(AirUnitReduction::ActivePlane, tab.inputs.advanceSelf, dice);
    case MiscButton::InactivePlane:
        return RollAirUnitReduction(AirUnitReduction::InactivePlane, tab.inputs.advanceSelf, dice);
    case MiscButton::AirDrop:
        return RollAirDrop(tab.inputs.airDropType, tab.inputs.allied, tab.inputs.soviet, dice);
    }
    // Reached only with a value outside the enumerators, since each of those returns above.
    throw InternalError("no Misc. button " + std::to_string(static_cast<int>(button)));
}

} // namespace

void MiscTab::press(MiscButton button)
{
    // The roll is finished before the log is touched, so a roll that throws adds no line.
    const LoggedRoll result = roll(button, *this, dice_.roller());
    log.append(result.text, result.roll);
}

MiscChanceInputs MiscTab::chanceInputs() const
{
    // Filled by position: swapping two of the bools would still compile.
    return {inputs.fivePlusSteps, inputs.advanceSelf, inputs.airDropType, inputs.allied, inputs.soviet};
}

std::string MiscTab::inputsText() const
{
    return OnOff(inputs.fivePlusSteps, "5+ steps") + "; " + OnOff(inputs.advanceSelf, "Advance / Self") + "; "
           + CaptionOf(kAirDropItems, inputs.airDropType) + ", " + OnOff(inputs.allied, "Allied") + ", "
           + OnOff(inputs.soviet, "Soviet");
}

} // namespace talvex::tabs
