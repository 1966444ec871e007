// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// Exact chances from the rules' own resolvers: a resolver is run once for
// every way its dice can fall, with dice scripted to fall that way, and each
// outcome is weighted by the chance of its dice. A roll of `count` dice
// branches on their sum (the resolvers see only sums), each sum weighted by
// the number of the 6^count falls that give it.

#include "core/chances/ChanceTally.h"
#include "core/dice/Dice.h"
#include "core/errors/InternalError.h"
#include "core/numbers/Fraction.h"

#include <cstddef>
#include <map>
#include <span>
#include <vector>

namespace talvex {

inline constexpr int kMaxDicePerRoll = 4;

struct DiceSum {
    int sum;
    std::int64_t ways; // of the 6^count falls of the dice
};

// The sums of `count` dice (1..kMaxDicePerRoll), lowest first; any other
// count throws InternalError.
std::span<const DiceSum> SumsOfDice(int count);

// Walks the tree of a resolver's dice depth-first: each run replays the path
// of the one before it up to its last branch, then takes the next sum there.
class DiceWalk {
public:
    static constexpr int kNoBudget = -1;

    // With a budget, only the first `budget` rolls of a run branch; any roll
    // beyond them marks the run over budget and is fed every sum in turn, so
    // that a loop waiting for an acceptable roll ends.
    explicit DiceWalk(int budget = kNoBudget);
    DiceWalk(const DiceWalk&) = delete;
    DiceWalk& operator=(const DiceWalk&) = delete;

    // The dice of the run under way.
    const RollDiceFn& roll() const { return roll_; }

    // After a run: the chance of its branching rolls, the rolls it made, and
    // whether it rolled beyond the budget.
    Fraction chance() const;
    int rollsMade() const { return made_; }
    bool overBudget() const { return overBudget_; }

    // Prepares the next run; false once every way has been walked.
    bool next();

private:
    int rollDice(int count);

    struct Step {
        int count;
        std::size_t index; // into SumsOfDice(count)
    };
    std::vector<Step> path_;
    int budget_;
    int made_ = 0;
    bool overBudget_ = false;
    unsigned fed_ = 0;
    RollDiceFn roll_;
};

// Calls sink(outcome, chance) for every run of resolve(roll). An ActionError
// from the resolver is not an outcome here: it reaches the caller (a
// resolver that stops before its first die stops on every run).
template <typename Resolve, typename Sink>
void ForEachWayTheDiceFall(Resolve&& resolve, Sink&& sink)
{
    DiceWalk walk;
    do {
        auto outcome = resolve(walk.roll());
        sink(outcome, walk.chance());
    } while (walk.next());
}

// Every distinct outcome of resolve(roll) with its chance; they sum to 1.
template <typename Outcome, typename Resolve>
std::map<Outcome, Fraction> OutcomeChances(Resolve&& resolve)
{
    std::map<Outcome, ChanceTally> tallies;
    ForEachWayTheDiceFall(resolve, [&](const Outcome& outcome, const Fraction& chance) { tallies[outcome] += chance; });
    std::map<Outcome, Fraction> chances;
    for (const auto& [outcome, tally] : tallies)
        chances.emplace(outcome, tally.value());
    return chances;
}

// The same for a resolver that rolls again until its dice meet a condition
// (tied initiative rolled again, a die naming a plane already aborted): its
// tree never ends, yet its chances are exact. A rejected roll leaves the
// resolver as it was, so each accepted roll is uniform over the faces it may
// accept, whatever was rejected before it; the outcomes of the runs that
// accept every roll at once, divided by those runs' total chance, are
// therefore the outcomes of the loop. This relies on every branch accepting
// the same number of rolls, acceptedRolls(outcome), and on each accepting set
// having a size that does not depend on the faces accepted before it (the
// planes not yet aborted: always one fewer); a count that differs between
// branches throws InternalError.
template <typename Outcome, typename Resolve, typename AcceptedRolls>
std::map<Outcome, Fraction> AcceptedOutcomeChances(Resolve&& resolve, AcceptedRolls&& acceptedRolls)
{
    int budget = 0;
    {
        DiceWalk probe(0); // every roll fed in turn: the loop ends on its own
        budget = acceptedRolls(resolve(probe.roll()));
    }
    std::map<Outcome, Fraction> chances;
    Fraction accepted;
    DiceWalk walk(budget);
    do {
        const Outcome outcome = resolve(walk.roll());
        if (walk.overBudget())
            continue; // some roll of this run was rejected
        if (walk.rollsMade() != budget || acceptedRolls(outcome) != budget)
            throw InternalError("AcceptedOutcomeChances: the accepted rolls differ between branches");
        chances[outcome] += walk.chance();
        accepted += walk.chance();
    } while (walk.next());
    for (auto& entry : chances)
        entry.second = entry.second / accepted;
    return chances;
}

} // namespace talvex
