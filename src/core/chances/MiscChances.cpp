// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/MiscChances.h"

#include "core/chances/DiceWalk.h"
#include "core/misc/MiscRolls.h"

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
    // The vector keeps the sentences in the order they first appear, which the map, sorted by
    // text, would lose; the map finds the row of a sentence seen before.
    std::vector<ChanceRow> rows;
    std::map<std::string, std::size_t> rowOf;
    ForEachWayTheDiceFall([&](const RollDiceFn& roll) { return resolve(roll).text; },
                          [&](const std::string& text, const Fraction& chance) {
                              // The size is read before the row is pushed, so it is the index the
                              // new row will get. For a known sentence nothing is inserted, and
                              // the iterator leads to its existing row.
                              const auto [it, added] = rowOf.try_emplace(text, rows.size());
                              if (added)
                                  rows.push_back(MakeRow(text, Fraction(0)));
                              // A new row starts at 0, so first and repeated sentences are added
                              // the same way. If 3 of the 36 falls of two dice give one sentence,
                              // its row grows to 3/36.
                              rows[it->second].chance += chance;
                          });
    return rows;
}

ChanceRows rowsOf(std::vector<ChanceRow> rows)
{
    ChanceRows section;
    section.rows = std::move(rows);
    return section;
}

} // namespace

ChanceReport MiscChances(const MiscChanceInputs& in)
{
    ChanceReport report;
    for (const SupplyAction action :
         {SupplyAction::BlowDump, SupplyAction::CaptureDump, SupplyAction::CaptureTrucks, SupplyAction::CaptureOther})
        report.add(SupplyActionName(action),
                   rowsOf(sentenceRows([action](const RollDiceFn& roll) { return RollSupply(action, roll); })));

    // Attrition: one row per result, one column per action rating.
    ChanceTable attrition;
    // Shared by all ratings, so that a sentence found under several of them stays on one row.
    std::map<std::string, std::size_t> rowOf;
    for (int rating = 0; rating < kAttritionRatings; ++rating) {
        // The last column also stands for every higher rating, hence the plus sign.
        attrition.columns.push_back(rating == kAttritionRatings - 1 ? "AR " + std::to_string(rating) + "+"
                                                                    : "AR " + std::to_string(rating));
        for (const ChanceRow& row :
             sentenceRows([&](const RollDiceFn& roll) { return RollAttrition(rating, in.fivePlusSteps, roll); })) {
            const auto [it, added] = rowOf.try_emplace(row.text(), attrition.outcomes.size());
            if (added) {
                attrition.outcomes.push_back(row.text());
                // The row gets a cell for every rating at once, all 0; a rating that cannot give
                // this result keeps its 0.
                attrition.cells.emplace_back(static_cast<std::size_t>(kAttritionRatings), Fraction(0));
            }
            // Assigned, not added: sentenceRows has already merged equal sentences, so each cell
            // is written at most once.
            attrition.cells[it->second][static_cast<std::size_t>(rating)] = row.chance;
        }
    }
    // The rows in the order of the results' own list, fewest steps first.
    const auto rank = [](const std::string& text) {
        for (std::size_t i = 0; i < kAttritionResults.size(); ++i) {
            // The space ends the match at a whole name. Without it, a result named "1" would also
            // claim a sentence starting with "1/2".
            if (text.starts_with(std::string(kAttritionResults[i]) + " "))
                return i;
        }
        // A sentence that matches no listed result ranks after all of them.
        return kAttritionResults.size();
    };
    // Sorts row numbers instead of rows, because outcomes and cells are parallel lists and must be
    // moved together.
    std::vector<std::size_t> order(attrition.outcomes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Stable, so sentences of equal rank stay in the order they first came up.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return rank(attrition.outcomes[a]) < rank(attrition.outcomes[b]);
    });
    // The copy brings the columns along and leaves the unsorted table whole to read from. An order
    // of 2, 0, 1 puts old row 2 first; doing this in place would overwrite rows still needed.
    ChanceTable sorted = attrition;
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.outcomes[i] = attrition.outcomes[order[i]];
        sorted.cells[i] = attrition.cells[order[i]];
    }
    report.add(in.fivePlusSteps ? "Attrition (5+ steps)" : "Attrition", std::move(sorted));

    for (const AirUnitReduction kind :
         {AirUnitReduction::ByBarrage, AirUnitReduction::ActivePlane, AirUnitReduction::InactivePlane}) {
        // The barrage reduction takes no "Advance / Self", as its button.
        const bool advanceSelf = kind != AirUnitReduction::ByBarrage && in.advanceSelf;
        // The title names the option just where it was passed to the roll, so the barrage section
        // never shows it.
        report.add(AirUnitReductionName(kind) + (advanceSelf ? " (Advance / Self)" : ""),
                   rowsOf(sentenceRows([kind, advanceSelf](const RollDiceFn& roll) {
                       return RollAirUnitReduction(kind, advanceSelf, roll);
                   })));
    }

    report.add("Air drop", rowsOf(sentenceRows([&](const RollDiceFn& roll) {
                   return RollAirDrop(in.airDropType, in.allied, in.soviet, roll);
               })));
    return report;
}

} // namespace talvex
