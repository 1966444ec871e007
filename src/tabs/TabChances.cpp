// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/TabChances.h"

#include "core/chances/AirChances.h"
#include "core/chances/BarrageChances.h"
#include "core/chances/DiceFairness.h"
#include "core/chances/GroundChances.h"
#include "core/chances/MiscChances.h"
#include "core/chances/TurnChances.h"
#include "core/errors/ErrorBox.h"
#include "core/errors/InternalError.h"
#include "core/errors/ValuePosition.h"
#include "tabs/Session.h"

#include <array>
#include <exception>
#include <utility>

namespace talvex::tabs {
namespace {

// Words a tab's caption, its heading and the chances of its buttons from the session's current
// fields, which it only reads. TabChances gets its sections from reportOf, where sectionsOf turns
// an exception into a ChanceStop, and then rewords each stop. The captions stand in TabId order,
// because TabCaption indexes them by the tab's position.
constexpr std::array<const char*, kTabCount> kCaptions = {"Turn", "Ground", "Barrage", "Air", "Misc.", "Stats"};

// The sections of one button, or, where it would stop before any die, one
// section named `button` holding the error box's message.
template <typename Compute>
ChanceReport sectionsOf(const char* button, Compute&& compute)
{
    try {
        return compute();
    } catch (...) {
        // The report is built anew, so a button that throws partway leaves its stop as the only
        // section.
        ChanceReport report;
        report.add(button, ChanceStop{ErrorMessage(std::current_exception())});
        return report;
    }
}

void append(ChanceReport& to, ChanceReport&& from)
{
    for (ChanceSection& section : from.sections)
        to.sections.push_back(std::move(section));
}

ChanceReport reportOf(const Session& session, TabId tab)
{
    switch (tab) {
    case TabId::Turn:
        return TurnChances();
    case TabId::Ground:
        // The inputs are read inside the lambda so that a throw from chanceInputs() also becomes a
        // stop; read outside, it would escape to the caller.
        return sectionsOf("Resolve Combat", [&] { return GroundChances(session.ground.chanceInputs()); });
    case TabId::Barrage:
        return sectionsOf("Resolve Barrage", [&] { return BarrageChances(session.barrage.chanceInputs()); });
    case TabId::Air: {
        ChanceReport report = sectionsOf("Resolve AtA", [&] {
            const AtAChanceInputs in = session.air.ataChanceInputs();
            return AtAChances(in.attackerRating, in.defenderRating);
        });
        // Each Air button has its own sectionsOf, so a field that stops one still leaves the
        // other's chances in the report. Flak's sections follow those of AtA.
        append(report, sectionsOf("Resolve Flak", [&] {
                   const FlakChanceInputs in = session.air.flakChanceInputs();
                   return FlakChances(in.flakPoints, in.planes);
               }));
        return report;
    }
    case TabId::Misc:
        return MiscChances(session.misc.chanceInputs());
    case TabId::Stats:
        return StatsChances(session.dice.faceCounts());
    }
    // Reached only by a value that matches no case, such as a cast integer; the switch has no
    // default.
    throw InternalError("TabChances: no tab " + std::to_string(static_cast<int>(tab)));
}

} // namespace

const char* TabCaption(TabId tab)
{
    return kCaptions[ValuePosition("TabCaption", "tab", tab)];
}

std::string TabHeading(const Session& session, TabId tab)
{
    std::string inputs;
    switch (tab) {
    case TabId::Ground:
        inputs = session.ground.inputsText();
        break;
    case TabId::Barrage:
        inputs = session.barrage.inputsText();
        break;
    case TabId::Air:
        inputs = session.air.inputsText();
        break;
    case TabId::Misc:
        inputs = session.misc.inputsText();
        break;
    case TabId::Turn:
    case TabId::Stats:
        break;
    }
    const std::string caption = TabCaption(tab);
    return inputs.empty() ? caption : caption + ": " + inputs;
}

ChanceReport TabChances(const Session& session, TabId tab)
{
    ChanceReport report = reportOf(session, tab);
    // A stop reads as the error box words it.
    for (ChanceSection& section : report.sections) {
        // get_if gives null for a section of another kind, which stays as it is. Rewording here,
        // after reportOf, covers each stop once, whichever function added it.
        if (auto* stop = std::get_if<ChanceStop>(&section.body))
            stop->message = ErrorBoxText(stop->message);
    }
    return report;
}

} // namespace talvex::tabs
