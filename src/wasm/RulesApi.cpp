// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The functions the talvex-rules module calls: a session driven by control
// names, each answer a JSON text (tabs/SessionJson.h) that the JavaScript
// side parses. An answer stays valid until the next call. Texts come in as
// UTF-8 on the heap, allocated and freed by the JavaScript side, which has
// checked their length and their characters. A call the caller got wrong
// answers {"misuse": "..."}, or {"range": "..."} for an item position a list
// does not have; a fault of ours answers {"fault": "..."}. The JavaScript
// side throws each as an error of its own kind.

#include "core/dice/Dice.h"
#include "core/dice/NewPhrase.h"
#include "core/dice/PhraseSeed.h"
#include "core/errors/ErrorBox.h"
#include "tabs/RecordCheck.h"
#include "tabs/ResultsCopy.h"
#include "tabs/SessionControls.h"
#include "tabs/SessionJson.h"
#include "tabs/TabChances.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <string>

using talvex::tabs::ControlKind;
using talvex::tabs::ControlMisuse;
using talvex::tabs::ControlValueOutOfRange;
using talvex::tabs::CopyResultsText;
using talvex::tabs::SessionControls;
using talvex::tabs::TabId;

namespace {

std::string answer;

// Runs `make` for the answer; a misuse, or a fault of ours, is answered as
// such instead of unwinding into JavaScript.
template <typename Make>
const char* Answer(Make&& make)
{
    const auto failure = [](const char* kind, const std::string& message) {
        return std::string("{\"") + kind + "\":" + talvex::tabs::JsonString(message) + "}";
    };
    try {
        answer = make();
    } catch (const ControlValueOutOfRange& outOfRange) {
        answer = failure("range", outOfRange.what());
    } catch (const talvex::PhraseRefused& refused) {
        answer = failure("range", refused.what());
    } catch (const ControlMisuse& misuse) {
        answer = failure("misuse", misuse.what());
    } catch (...) {
        answer = failure("fault", talvex::ErrorMessage(std::current_exception()));
    }
    return answer.c_str();
}

// `number` as JavaScript would write it in a message, near enough: whole
// numbers in full up to 1e21, others to 16 digits.
std::string NumberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    char text[32];
    const bool whole = std::trunc(number) == number && std::fabs(number) < 1e21;
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.16g", number);
    return text;
}

// A list's item position as JavaScript hands it over: any number. A number
// that is no whole 32-bit one is no item of any list; to any other kind of
// control a number is the wrong kind of value, whatever number it is.
int ItemPosition(const SessionControls& session, const char* name, double position)
{
    if (std::isfinite(position) && std::trunc(position) == position && position >= INT32_MIN && position <= INT32_MAX)
        return static_cast<int>(position);
    if (session.kindOf(name) == ControlKind::List)
        throw ControlValueOutOfRange(std::string(name) + " has no item " + NumberText(position));
    return 0;
}

TabId TabNamed(const char* key)
{
    if (const auto tab = talvex::tabs::TabFromKey(key))
        return *tab;
    throw ControlMisuse(std::string("no tab is named \"") + key + "\"");
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE SessionControls* tv_create(std::uint32_t seed, const char* decimalSeparator)
{
    return new SessionControls(seed, decimalSeparator);
}

// A session whose dice are seeded as the window seeds them when it starts at
// `msSinceEpoch` (a JavaScript Date's time).
EMSCRIPTEN_KEEPALIVE SessionControls* tv_create_at(double msSinceEpoch, const char* decimalSeparator)
{
    return new SessionControls(talvex::SeedFromTime(static_cast<std::int64_t>(std::floor(msSinceEpoch))),
                               decimalSeparator);
}

EMSCRIPTEN_KEEPALIVE void tv_destroy(SessionControls* session)
{
    delete session;
}

EMSCRIPTEN_KEEPALIVE const char* tv_set_text(SessionControls* session, const char* name, const char* text)
{
    return Answer([&] { return OutcomeJson(session->set(name, std::string(text))); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_set_item(SessionControls* session, const char* name, double position)
{
    return Answer([&] { return OutcomeJson(session->set(name, ItemPosition(*session, name, position))); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_set_box(SessionControls* session, const char* name, int ticked)
{
    return Answer([&] { return OutcomeJson(session->set(name, ticked != 0)); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_press(SessionControls* session, const char* name)
{
    return Answer([&] { return OutcomeJson(session->press(name)); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_leave(SessionControls* session, const char* name)
{
    return Answer([&] { return OutcomeJson(session->leave(name)); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_step(SessionControls* session, const char* spinner, int delta)
{
    return Answer([&] { return OutcomeJson(session->step(spinner, delta)); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_edit_of(SessionControls* session, const char* spinner)
{
    return Answer([&] { return talvex::tabs::JsonString(session->editOf(spinner)); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_tab_of(SessionControls* session, const char* name)
{
    return Answer([&] { return talvex::tabs::JsonString(talvex::tabs::TabKey(session->tabOf(name))); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_snapshot(SessionControls* session, const char* tab)
{
    return Answer([&] { return SnapshotJson(session->snapshot(TabNamed(tab))); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_chances(SessionControls* session, const char* tab)
{
    return Answer([&] {
        const TabId id = TabNamed(tab);
        return talvex::tabs::ChancesJson(TabHeading(session->session(), id), TabChances(session->session(), id));
    });
}

EMSCRIPTEN_KEEPALIVE const char* tv_chances_text(SessionControls* session, const char* tab)
{
    return Answer([&] {
        const TabId id = TabNamed(tab);
        return talvex::tabs::JsonString(
            ChanceReportText(TabHeading(session->session(), id), TabChances(session->session(), id)));
    });
}

EMSCRIPTEN_KEEPALIVE const char* tv_heading(SessionControls* session, const char* tab)
{
    return Answer([&] { return talvex::tabs::JsonString(TabHeading(session->session(), TabNamed(tab))); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_results_text(SessionControls* session, const char* tab)
{
    return Answer([&] { return talvex::tabs::JsonString(CopyResultsText(*session, TabNamed(tab))); });
}

// Seals the session's dice by `phrase`: it starts again as a new session,
// its dice seeded by the phrase, and keeps a record. Answers null.
EMSCRIPTEN_KEEPALIVE const char* tv_seal(SessionControls* session, const char* phrase, const char* separator)
{
    return Answer([&] {
        session->seal(phrase, separator);
        return std::string("null");
    });
}

EMSCRIPTEN_KEEPALIVE const char* tv_sealed_by(SessionControls* session)
{
    return Answer([&] { return talvex::tabs::JsonString(session->sealedBy()); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_record(SessionControls* session)
{
    return Answer([&] { return talvex::tabs::JsonString(session->record()); });
}

// Checks the record of `size` bytes at `text` (it may hold a NUL, which no
// record does): {"ok", "readable", "step", "expected", "recorded", "message"}.
EMSCRIPTEN_KEEPALIVE const char* tv_check_record(const char* text, std::size_t size)
{
    return Answer(
        [&] { return talvex::tabs::RecordCheckJson(talvex::tabs::CheckRecord(std::string_view(text, size))); });
}

// A new phrase drawn from the `count` random numbers at `words` (from the
// platform's cryptographic source); a range error when they run out.
EMSCRIPTEN_KEEPALIVE const char* tv_new_phrase(const std::uint32_t* words, int count)
{
    return Answer([&] {
        int next = 0;
        return talvex::tabs::JsonString(talvex::NewPhrase([&]() -> std::uint32_t {
            if (next == count)
                throw ControlValueOutOfRange("more random numbers are needed");
            return words[next++];
        }));
    });
}

// The controls' table: the tabs, every control's name and kind, the spinners.
EMSCRIPTEN_KEEPALIVE const char* tv_table()
{
    return Answer([] { return talvex::tabs::ControlTableJson(); });
}

EMSCRIPTEN_KEEPALIVE const char* tv_faces(SessionControls* session)
{
    return Answer([&] { return talvex::tabs::FacesJson(session->session().dice.faceCounts()); });
}

} // extern "C"
