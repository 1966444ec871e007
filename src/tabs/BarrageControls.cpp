// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The Barrage tab's controls: barrage against ground units, ships, supply and
// facilities, each target with its panel of modifiers, and the column list.
#include "tabs/BarrageChoices.h"
#include "tabs/TableBuilder.h"
#include "tabs/TerrainChoices.h"

#include <utility>

namespace talvex::tabs {

void AddBarrageControls(std::vector<ControlRow>& rows, std::vector<SpinnerRow>& spinners)
{
    using B = BarrageTab;
    using In = BarrageInputs;
    TableBuilder<B> t(rows, spinners, TabId::Barrage, &Session::barrage);
    // A lambda, because a member pointer into BarrageInputs cannot reach the attacker nested
    // inside `unit`. With auto& for both parameter and result, the same accessor can read const
    // inputs and write to mutable ones.
    const auto attacker = [](auto& in) -> auto&
    {
        return in.unit.attacker;
    };
    // Attacker and target need their pick methods because a pick changes more than its own input:
    // a Ship attacker also unticks the spotter and makes its box unusable.
    t.list("cbAttType", "barrageAttacker", kAttackerItems, attacker, nullptr, &B::pickAttacker);
    t.list("cbDefType", "barrageTarget", kTargetItems, &In::target, nullptr, &B::pickTarget);
    t.text("tBarragePoints", "barragePoints", &In::points).selectsOnClick = true;

    // The panel names tie a row to its panel by text, so this one, the supply name and the
    // facility literal must each match an entry of `panels` below.
    constexpr const char* unit = "pnlUnitBarrage";
    t.list(
         "cbDefRE", "targetRe", kReItems, [](auto& in) -> auto& { return in.unit.re; })
        .panel
        = unit;
    t.list(
         "cbDefTerrain", "targetTerrain", kTerrainItems, [](auto& in) -> auto& { return in.unit.terrain; })
        .panel
        = unit;
    t.list(
         "cbDefHog", "targetHedgehog", kHedgehogItems, [](auto& in) -> auto& { return in.unit.hedgehog; })
        .panel
        = unit;
    t.box(
         "cbDefStratMode", "strategicMove", [](auto& in) -> auto& { return in.unit.strategicMove; })
        .panel
        = unit;
    // No action follows a click here, hence the nullptr; the last argument decides whether the box
    // can be used.
    t.box(
         "cbSpotter", "spotter", [](auto& in) -> auto& { return in.unit.spotter; }, nullptr, &B::spotterEnabled)
        .panel
        = unit;
    constexpr const char* supply = "pnlSupplyBarrage";
    t.list(
         "cbDefSupplyPoints", "supplyPoints", kSupplyPointsItems,
         [](auto& in) -> auto& { return in.supply.supplyPoints; })
        .panel
        = supply;
    t.list(
         "cbSupplyTerrain", "supplyTerrain", kTerrainItems, [](auto& in) -> auto& { return in.supply.terrain; })
        .panel
        = supply;
    t.box(
         "cbSupplyHog", "supplyHedgehog", [](auto& in) -> auto& { return in.supply.hedgehog; })
        .panel
        = supply;
    t.list("cbFacility", "facility", kFacilityItems, &In::facility).panel = "pnlInstallationBarrage";

    // The column list: its lines come from the target's table.
    ControlRow& columns = t.other("lbColumns", "barrageColumns", ControlKind::List);
    // Both hooks are set before another row is added, since growth of a vector can invalidate a
    // reference into it.
    columns.show = [](const Session& s, ControlSnapshot& shown) {
        shown.lines = s.barrage.columnLines();
        shown.position = s.barrage.pickedLine();
        // The picked line counts from 0 and so indexes the lines directly. With no line picked,
        // the text is left alone.
        if (shown.position)
            shown.text = shown.lines[static_cast<std::size_t>(*shown.position)];
    };
    columns.set = [](Session& s, const ControlValue& value) {
        // The value is matched against the lines of the current target's table; pickLine then also
        // overwrites the points.
        s.barrage.pickLine(ItemValue("lbColumns", value, s.barrage.columnLines()));
    };

    // The panel of modifiers each target shows.
    const std::pair<const char*, const char*> panels[] = {
        {"pnlUnitBarrage", "unitPanel"},
        {"pnlShipBarrage", "shipPanel"},
        {"pnlSupplyBarrage", "supplyPanel"},
        {"pnlInstallationBarrage", "facilityPanel"},
    };
    // The index is cast to a BarrageTarget, so the entries of `panels` must stand in the order of
    // that type's values; swapping two would show the wrong modifiers.
    for (std::size_t target = 0; target < std::size(panels); ++target) {
        ControlRow& panel = t.other(panels[target].first, panels[target].second, ControlKind::Panel);
        // The target is captured by value, because the hook is called long after the loop variable
        // is gone.
        panel.show = [target = static_cast<BarrageTarget>(target)](const Session& s, ControlSnapshot& shown) {
            shown.visible = s.barrage.panel() == target;
        };
    }
    t.button("bResolveBarrage", "resolveBarrage", &B::resolveBarrage).isDefault = true;
    t.button("bResetBarrage", "resetBarrage", &B::resetBarrage);
    // Only this field is toned: resolveBarrage passes a tone with the result, but plain text to
    // the column and the roll.
    t.tonedField("tUBDefenderResult", "barrageResult", "Barrage Result", &B::result);
    t.field("tUBColumn", "barrageColumn", "Column (Original/Final)", &B::column);
    t.field("tBarrageDR", "barrageRoll", "Barrage DR / Kicker", &B::roll);
}

} // namespace talvex::tabs
