// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/MiscChances.h"

#include "core/DiceWalk.h"
#include "core/MiscRolls.h"

#include <algorithm>
#include <map>
#include <utility>

namespace talvex {
namespace {

// The sentences a one-roll action logs, in the order they first come up on
// the lowest dice, with their chances.
template <typename Resolve>
std::vector<ChanceRow> sentenceRows(Resolve&& resolve)
{
    // The rows keep the order of discovery, which the map, sorted by text, would lose; the map
    // only finds a sentence's row again.
    std::vector<ChanceRow> rows;
    std::map<std::string, std::size_t> rowOf;
    ForEachWayTheDiceFall([&](const RollDiceFn& roll) { return resolve(roll).text; },
                          [&](const std::string& text, const Fraction& chance) {
                              // An existing entry is left alone, so the current row count is
                              // stored as an index only for a new sentence. It is the right index
                              // because the row is pushed after this line.
                              const auto [it, added] = rowOf.try_emplace(text, rows.size());
                              if (added)
                                  rows.push_back(MakeRow(text, Fraction(0)));
                              // Ways of falling that lead to the same sentence add up in one row.
                              rows[it->second].chance += chance;
                          });
    return rows;
}

ChanceSection section(std::string title, std::vector<ChanceRow> rows)
{
    ChanceSection s = MakeSection(std::move(title));
    s.rows = std::move(rows);
    return s;
}

} // namespace

// Builds one section per button and pushes them in display order: the supply actions, attrition,
// the air unit reductions, then the air drop. All but attrition are plain lists of sentences;
// attrition merges one such list per rating into a table.
ChanceReport MiscChances(const MiscChanceInputs& in)
{
    ChanceReport report;
    const std::pair<SupplyAction, const char*> supply[] = {
        {SupplyAction::BlowDump, "Blow Dump"},
        {SupplyAction::CaptureDump, "Capture Dump"},
        {SupplyAction::CaptureTrucks, "Capture Trucks"},
        {SupplyAction::CaptureOther, "Capture Other"},
    };
    for (const auto& [action, title] : supply)
        report.sections.push_back(section(
            title, sentenceRows([action = action](const RollDiceFn& roll) { return RollSupply(action, roll); })));

    // Attrition: one row per result, one column per action rating.
    ChanceSection attrition = MakeSection(in.fivePlusSteps ? "Attrition (5+ steps)" : "Attrition");
    std::map<std::string, std::size_t> rowOf;
    for (int rating = 0; rating < kAttritionRatings; ++rating) {
        // The label of the last rating gets a plus sign, as that column also stands for the
        // ratings above it.
        attrition.columns.push_back(rating == kAttritionRatings - 1 ? "AR " + std::to_string(rating) + "+"
                                                                    : "AR " + std::to_string(rating));
        for (const ChanceRow& row :
             sentenceRows([&](const RollDiceFn& roll) { return RollAttrition(rating, in.fivePlusSteps, roll); })) {
            const auto [it, added] = rowOf.try_emplace(row.text(), attrition.rows.size());
            if (added) {
                attrition.rows.push_back(MakeRow(row.text(), Fraction(0)));
                // A result may first turn up at a later rating. Its cells start at zero in every
                // column, so the ratings that cannot produce it read as zero. Rows and cells grow
                // together and share their index.
                attrition.cells.emplace_back(static_cast<std::size_t>(kAttritionRatings), Fraction(0));
            }
            // The equal sentences of this rating are already summed, so the chance is assigned
            // rather than added. The row's own chance stays 0.
            attrition.cells[it->second][static_cast<std::size_t>(rating)] = row.chance;
        }
    }
    // The rows in the order of the results' own list, fewest steps first.
    const auto rank = [](const std::string& text) {
        for (std::size_t i = 0; i < kAttritionResults.size(); ++i) {
            // The added space makes the whole result match: without it a result "1" would also
            // claim a text beginning "10 ".
            if (text.starts_with(std::string(kAttritionResults[i]) + " "))
                return i;
        }
        // A text that matches no listed result ranks behind all that do.
        return kAttritionResults.size();
    };
    std::vector<std::size_t> order(attrition.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indices are sorted instead of rows, so that rows and cells can be rearranged alike
    // afterwards. Being stable, the sort leaves texts of equal rank in the order they were found.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rank(attrition.rows[a].text()) < rank(attrition.rows[b].text());
    });
    // The copy brings the title and columns along and leaves the source whole while rows are
    // overwritten. With the order {2, 0, 1}, new row 0 is old row 2, and old row 0 is still there
    // to become row 1.
    ChanceSection sorted = attrition;
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.rows[i] = attrition.rows[order[i]];
        sorted.cells[i] = attrition.cells[order[i]];
    }
    attrition = std::move(sorted);
    report.sections.push_back(std::move(attrition));

    const std::pair<AirUnitReduction, const char*> reductions[] = {
        {AirUnitReduction::ByBarrage, "Air Unit by Barrage"},
        {AirUnitReduction::ActivePlane, in.advanceSelf ? "Active Plane (Advance / Self)" : "Active Plane"},
        {AirUnitReduction::InactivePlane, in.advanceSelf ? "Inactive Plane (Advance / Self)" : "Inactive Plane"},
    };
    for (const auto& [kind, title] : reductions) {
        // The barrage reduction takes no "Advance / Self", as its button.
        const bool advanceSelf = kind != AirUnitReduction::ByBarrage && in.advanceSelf;
        report.sections.push_back(section(title, sentenceRows([kind = kind, advanceSelf](const RollDiceFn& roll) {
                                              return RollAirUnitReduction(kind, advanceSelf, roll);
                                          })));
    }

    report.sections.push_back(section("Air drop", sentenceRows([&](const RollDiceFn& roll) {
                                          return RollAirDrop(in.airDropType, in.allied, in.soviet, roll);
                                      })));
    return report;
}

} // namespace talvex
