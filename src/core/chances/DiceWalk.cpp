// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/chances/DiceWalk.h"

#include <array>

namespace talvex {
namespace {

// No resolver rolls this many dice in one run, rejected dice included; one
// that does is waiting for a roll it can never accept.
constexpr int kMaxRollsPerRun = 10000;

// The ways a number of dice can fall, by sum; falls is the total of all ways, 6^count, and so the
// denominator of each sum's chance. Two dice have 11 sums and 36 falls.
struct SumTable {
    std::vector<DiceSum> sums;
    std::int64_t falls;
};

std::array<SumTable, kMaxDicePerRoll> makeSumTables()
{
    std::array<SumTable, kMaxDicePerRoll> tables{};
    std::vector<std::int64_t> ways{1}; // ways[s]: falls of 0 dice summing to s
    for (int count = 1; count <= kMaxDicePerRoll; ++count) {
        // One more die raises the highest sum by 6. The new counts need their own vector: adding
        // into the one being read would count the same die more than once.
        std::vector<std::int64_t> next(ways.size() + 6, 0);
        for (std::size_t s = 0; s < ways.size(); ++s)
            for (int face = 1; face <= 6; ++face)
                next[s + static_cast<std::size_t>(face)] += ways[s];
        ways = std::move(next);
        SumTable& table = tables[static_cast<std::size_t>(count - 1)];
        table.falls = 0;
        for (std::size_t s = 0; s < ways.size(); ++s) {
            // Sums below the number of dice have no ways (0 and 1 for two dice). Leaving them out
            // keeps branches of zero chance out of the walk.
            if (ways[s] != 0) {
                table.sums.push_back({static_cast<int>(s), ways[s]});
                table.falls += ways[s];
            }
        }
    }
    return tables;
}

const SumTable& sumTable(int count)
{
    // Built on the first call and kept until the program ends, so the spans SumsOfDice hands out
    // stay valid.
    static const std::array<SumTable, kMaxDicePerRoll> tables = makeSumTables();
    return tables[CheckedPosition("SumsOfDice", "count", count, 1, kMaxDicePerRoll)];
}

} // namespace

std::span<const DiceSum> SumsOfDice(int count)
{
    return sumTable(count).sums;
}

// The function holds this object's address, so a copied walk would roll on the original; the class
// forbids copying.
DiceWalk::DiceWalk(int budget) : budget_(budget), roll_([this](int count) { return rollDice(count); }) {}

int DiceWalk::rollDice(int count)
{
    const std::span<const DiceSum> sums = SumsOfDice(count);
    if (++made_ > kMaxRollsPerRun)
        throw InternalError("DiceWalk: a run rolled more than " + std::to_string(kMaxRollsPerRun) + " times");
    const auto position = static_cast<std::size_t>(made_ - 1);
    // Still on the path of the run before: give the same sum again, or the one next() has just
    // moved to.
    if (position < path_.size()) {
        const Step& step = path_[position];
        // The stored index belongs to the table of step.count dice and would mean another sum in a
        // different table.
        if (step.count != count)
            throw InternalError("DiceWalk: the resolver rolled differently on the same dice");
        return sums[step.index].sum;
    }
    if (budget_ != kNoBudget && made_ > budget_) {
        overBudget_ = true;
        // Two dice rolled repeatedly get 2, 3, up to 12, then 2 again. These rolls are not put on
        // the path, so chance() leaves them out and next() does not branch on them.
        return sums[fed_++ % sums.size()].sum;
    }
    path_.push_back({count, 0});
    return sums.front().sum;
}

Fraction DiceWalk::chance() const
{
    // Ways over falls of every roll, multiplied in whole numbers while they
    // stay small (6^20 is within 64 bits), reduced once.
    std::int64_t ways = 1;
    std::int64_t falls = 1;
    Fraction chance(1);
    int dice = 0;
    for (const Step& step : path_) {
        const SumTable& table = sumTable(step.count);
        // Five rolls of four dice fill the 20; a sixth first moves the product so far into the
        // fraction and starts again from 1.
        if (dice + step.count > 20) {
            chance *= Fraction(ways, falls);
            ways = falls = 1;
            dice = 0;
        }
        ways *= table.sums[step.index].ways;
        falls *= table.falls;
        dice += step.count;
    }
    return chance * Fraction(ways, falls);
}

bool DiceWalk::next()
{
    // The run ended before it reached the end of its path, so the branch it was meant to take was
    // never rolled.
    if (static_cast<std::size_t>(made_) < path_.size())
        throw InternalError("DiceWalk: the resolver rolled differently on the same dice");
    made_ = 0;
    overBudget_ = false;
    fed_ = 0;
    // Counts up like an odometer. With two single dice at indexes 0 and 5, the second has no sum
    // left and is dropped, the first moves to 1, and the next run adds a new second step at 0. An
    // empty path means the walk is over.
    while (!path_.empty()) {
        Step& last = path_.back();
        if (++last.index < SumsOfDice(last.count).size())
            return true;
        path_.pop_back();
    }
    return false;
}

} // namespace talvex
