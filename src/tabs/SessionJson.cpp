// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionJson.h"

#include "tabs/ProgramWords.h"
#include "tabs/TabChances.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <variant>
#include <vector>

namespace talvex::tabs {
namespace {

// Every answer is written front to back into one string: a nested value goes
// straight into its place instead of being built apart and copied into its
// parent, and plain text goes in by runs, not a character at a time. In
// WebAssembly, where each call into the C++ library's string costs far more
// than natively, this decides how fast the chances come back.

// `text` as a JSON string, quotes included, appended to `out`.
void AppendString(std::string& out, std::string_view text)
{
    // Characters that need no escape are not copied one by one: plainFrom marks where the current
    // run began, and the run is appended when an escape or the end is reached. For a"b that is the
    // run a, then \", then the run b.
    out += '"';
    std::size_t plainFrom = 0; // the run of characters that pass as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        // Compared as an unsigned byte: where char is signed, the bytes of a multi-byte character
        // are negative and would fall below 0x20.
        if (c != '"' && c != '\\' && byte >= 0x20 && byte != 0x7f)
            continue; // UTF-8 passes as it is
        out.append(text, plainFrom, i - plainFrom);
        plainFrom = i + 1;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        }
    }
    out.append(text, plainFrom, text.size() - plainFrom);
    out += '"';
}

void AppendNumber(std::string& out, long long value)
{
    // The longest value, the lowest 64-bit one, takes 20 characters with its sign, so to_chars
    // does not run out of room. It writes no terminating null, hence the append up to end.ptr.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// Members of a JSON object, written in order into `out`; close() ends it.
class Object {
public:
    // The opening brace is written here, but no destructor writes the closing one: each Object
    // needs exactly one close(). Nested objects share the same string, so an inner one must be
    // closed before its parent starts another member.
    explicit Object(std::string& out) : out_(out) { out_ += '{'; }

    // Starts member `key`: its value is what is written into `out` next.
    std::string& member(const char* key)
    {
        // Only the comma is tracked. The caller must write exactly one value after each member()
        // call, or the JSON is broken.
        if (!first_)
            out_ += ',';
        first_ = false;
        AppendString(out_, key);
        out_ += ':';
        return out_;
    }
    Object& raw(const char* key, std::string_view json)
    {
        // `json` goes in unescaped, so it must already be a complete JSON value, such as true,
        // null or 16.7.
        member(key) += json;
        return *this;
    }
    Object& text(const char* key, std::string_view value)
    {
        AppendString(member(key), value);
        return *this;
    }
    Object& flag(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    Object& number(const char* key, long long value)
    {
        AppendNumber(member(key), value);
        return *this;
    }
    void close() { out_ += '}'; }

private:
    std::string& out_;
    bool first_ = true;
};

// The items as a JSON array, write(item) appending each to `out`.
template <typename Items, typename Write>
void AppendArray(std::string& out, const Items& items, Write write)
{
    // Brackets and commas are written here; `write` must append exactly one value for each item.
    // An empty list gives [].
    out += '[';
    bool first = true;
    for (const auto& item : items) {
        if (!first)
            out += ',';
        first = false;
        write(item);
    }
    out += ']';
}

void AppendStrings(std::string& out, const std::vector<std::string>& lines)
{
    AppendArray(out, lines, [&](const std::string& line) { AppendString(out, line); });
}

void AppendFaces(std::string& out, const FaceCounts& faces)
{
    AppendArray(out, faces, [&](std::int64_t count) { AppendNumber(out, count); });
}

// The chance's members, after those `object` has, and its end.
void CloseWithChance(Object& object, const Fraction& chance)
{
    // The percentage as the window shows it, "16.7", is a JSON number as it stands.
    object.number("numerator", chance.numerator())
        .number("denominator", chance.denominator())
        .text("fraction", chance.text())
        .raw("percent", chance.percentText())
        .text("percentText", Percent(chance))
        .close();
}

const char* ToneKey(Tone tone)
{
    switch (tone) {
    case Tone::Good:
        return "good";
    case Tone::Bad:
        return "bad";
    case Tone::Plain:
        break;
    }
    return "plain";
}

// `out` must be the string that `object` writes into: member() puts the key there, and the array
// that follows lands right behind it.
void AppendRows(Object& object, std::string& out, const ChanceRows& rows)
{
    object.text("kind", "rows").flag("exclusive", rows.exclusive);
    object.member("facts");
    AppendArray(out, rows.facts, [&](const ChanceFact& fact) {
        // The temporary lives until the end of the statement, so the chain may run on the
        // references its methods return.
        Object(out).text("label", fact.label).text("value", fact.value).text("exact", fact.exact).close();
    });
    object.member("rows");
    AppendArray(out, rows.rows, [&](const ChanceRow& row) {
        Object shown(out);
        shown.text("outcome", row.text());
        shown.member("parts");
        AppendArray(out, row.parts, [&](const ChancePart& part) {
            Object(out).text("text", part.text).text("tone", ToneKey(part.tone)).close();
        });
        // Also closes `shown`, so no close() follows.
        CloseWithChance(shown, row.chance);
    });
}

void AppendTable(Object& object, std::string& out, const ChanceTable& table)
{
    object.text("kind", "table");
    // The argument object.member("columns") is evaluated before the call, so the key is in place
    // before the array is written.
    AppendStrings(object.member("columns"), table.columns);
    AppendStrings(object.member("outcomes"), table.outcomes);
    object.member("cells");
    // An array of rows, each an array of cells, in the order the table holds them. A cell is an
    // object with the members of its chance and nothing else.
    AppendArray(out, table.cells, [&](const std::vector<Fraction>& row) {
        AppendArray(out, row, [&](const Fraction& cell) {
            Object shown(out);
            CloseWithChance(shown, cell);
        });
    });
}

void AppendSection(std::string& out, const ChanceSection& section)
{
    Object object(out);
    object.text("title", section.title);
    // Each kind of body writes its own "kind" member, by which a reader of the JSON tells which
    // members follow. None of the three closes the object; that is done once, after the visit.
    std::visit(Overloaded{
                   [&](const ChanceRows& rows) { AppendRows(object, out, rows); },
                   [&](const ChanceTable& table) { AppendTable(object, out, table); },
                   [&](const ChanceStop& stop) { object.text("kind", "stop").text("message", stop.message); },
               },
               section.body);
    object.close();
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string json;
    AppendString(json, text);
    return json;
}

std::string OutcomeJson(const ActionOutcome& outcome)
{
    std::string out;
    Object object(out);
    object.text("error", outcome.error);
    AppendStrings(object.member("carriedOn"), outcome.carriedOn);
    object.close();
    return out;
}

std::string FacesJson(const FaceCounts& faces)
{
    std::string out;
    AppendFaces(out, faces);
    return out;
}

// The members of a control in a snapshot, each spelt here once: the writer
// below uses these names, and the table gives them with their TypeScript
// types, from which the build writes the snapshot's types.
struct Member {
    const char* name;
    // Goes into the table as text, so it has to be a type TypeScript can read.
    const char* type; // in TypeScript
};
constexpr Member kText{"text", "string"};
// A list may have no position, and the member is then null rather than left out.
constexpr Member kPosition{"position", "number | null"};
constexpr Member kItems{"items", "string[]"};
constexpr Member kChecked{"checked", "boolean"};
constexpr Member kTone{"tone", "FieldTone"};
constexpr Member kWritten{"written", "number"};
constexpr Member kLines{"lines", "string[]"};
constexpr Member kEnabled{"enabled", "boolean"};
constexpr Member kVisible{"visible", "boolean"};

// What each kind of control shows, after its kind, before kEnabled and kVisible.
std::vector<Member> MembersOf(ControlKind kind)
{
    // Both SnapshotJson and ControlTableJson go by this list, which keeps the written members and
    // their declared types together. A new member also needs its branch in SnapshotJson: a name no
    // branch matches is passed over without an error.
    switch (kind) {
    case ControlKind::Text:
    case ControlKind::Label:
        return {kText};
    case ControlKind::List:
        return {kText, kPosition, kItems};
    case ControlKind::Box:
        return {kChecked};
    case ControlKind::Field:
        return {kText, kTone, kWritten};
    case ControlKind::Lines:
        return {kLines};
    case ControlKind::Button:
    case ControlKind::Panel:
        break;
    }
    return {};
}

std::string SnapshotJson(const TabSnapshot& snapshot)
{
    std::string out;
    Object object(out);
    object.text("tab", TabKey(snapshot.tab));
    // An object keyed by control name, not an array. It writes into the same string as `object`,
    // so it must be closed before "faces" is started.
    Object controls(object.member("controls"));
    for (const ControlSnapshot& shown : snapshot.controls) {
        Object control(controls.member(shown.name.c_str()));
        control.text("kind", KindName(shown.kind));
        for (const Member& member : MembersOf(shown.kind)) {
            // As a string_view, so that the comparisons below go by the characters and not by the
            // pointers.
            const std::string_view name = member.name;
            if (name == kText.name)
                control.text(member.name, shown.text);
            else if (name == kPosition.name && shown.position)
                control.number(member.name, *shown.position);
            else if (name == kPosition.name)
                control.raw(member.name, "null");
            else if (name == kItems.name || name == kLines.name)
                AppendStrings(control.member(member.name), shown.lines);
            else if (name == kChecked.name)
                control.flag(member.name, shown.checked);
            else if (name == kTone.name)
                control.text(member.name, ToneName(shown.tone));
            else if (name == kWritten.name)
                control.number(member.name, static_cast<long long>(shown.written));
        }
        control.flag(kEnabled.name, shown.enabled).flag(kVisible.name, shown.visible).close();
    }
    controls.close();
    AppendFaces(object.member("faces"), snapshot.faces);
    object.close();
    return out;
}

std::string RecordCheckJson(const RecordCheck& check)
{
    std::string out;
    // "readable" is false for one verdict only, so a record that could not be read can be told
    // from one that was read but is not ok.
    Object(out)
        .flag("ok", check.ok)
        .flag("readable", check.verdict != RecordVerdict::Unreadable)
        .number("step", check.step)
        .text("expected", check.expected)
        .text("recorded", check.recorded)
        .text("message", check.message)
        .close();
    return out;
}

std::string ControlTableJson()
{
    std::string out;
    Object table(out);
    std::vector<TabId> tabs;
    for (int position = 0; position < kTabCount; ++position)
        tabs.push_back(TabAt(position));
    AppendArray(table.member("tabs"), tabs, [&](TabId tab) {
        Object row(out);
        row.text("key", TabKey(tab)).text("caption", TabCaption(tab));
        // The key is written for each tab, with null where there is no default button; a control's
        // "resultName" below is left out instead.
        if (const char* button = DefaultButton(tab))
            row.text("defaultButton", button);
        else
            row.raw("defaultButton", "null");
        row.close();
    });
    AppendArray(table.member("controls"), ControlRows(), [&](const ControlRow& row) {
        Object entry(out);
        entry.text("name", row.name).text("scriptName", row.scriptName);
        entry.text("tab", TabKey(row.tab)).text("kind", KindName(row.kind));
        entry.flag("selectsOnClick", row.selectsOnClick);
        if (row.resultName)
            entry.text("resultName", row.resultName);
        entry.close();
    });
    AppendArray(table.member("spinners"), SpinnerRows(), [&](const SpinnerRow& row) {
        Object spinner(out);
        spinner.text("name", row.name).text("scriptName", row.scriptName).text("edit", row.edit);
        spinner.text("tab", TabKey(row.tab)).number("min", row.range.min).number("max", row.range.max);
        spinner.number("step", row.step).close();
    });
    table.number("selectedOnClick", kSelectedOnClick);
    Object program(table.member("program"));
    program.text("description", kProgramDescription).text("licence", kProgramLicence);
    // Closed before the table's next member, since both write into the same string.
    program.text("sealedDice", kSealedDiceLimit).close();
    // Collected while the "snapshot" object is being written and added as a member of its own only
    // after that object is closed; written at once, the names would land inside it.
    std::vector<std::string> kinds;
    Object snapshots(table.member("snapshot"));
    // Relies on the values of ControlKind running from 0 to kValueCount - 1 without gaps.
    for (int position = 0; position < kValueCount<ControlKind>; ++position) {
        const auto kind = static_cast<ControlKind>(position);
        kinds.emplace_back(KindName(kind));
        Object members(snapshots.member(KindName(kind)));
        // Here each member's value is its type, so a box gives "checked":"boolean" where a
        // snapshot gives true or false.
        for (const Member& member : MembersOf(kind))
            members.text(member.name, member.type);
        members.text(kEnabled.name, kEnabled.type).text(kVisible.name, kVisible.type).close();
    }
    snapshots.close();
    AppendStrings(table.member("kinds"), kinds);
    std::vector<std::string> tones;
    // The tones are listed by hand, so a tone added to FieldTone must be added here too or it will
    // be missing from the table.
    for (const FieldTone tone : {FieldTone::Cleared, FieldTone::Good, FieldTone::Bad, FieldTone::Neutral})
        tones.emplace_back(ToneName(tone));
    AppendStrings(table.member("tones"), tones);
    table.close();
    return out;
}

std::string ChancesJson(const std::string& heading, const ChanceReport& report)
{
    std::string out;
    Object object(out);
    object.text("heading", heading);
    object.member("sections");
    // The sections keep the report's order; a report without any gives an empty array, not a
    // missing member.
    AppendArray(out, report.sections, [&](const ChanceSection& section) { AppendSection(out, section); });
    object.close();
    return out;
}

} // namespace talvex::tabs
