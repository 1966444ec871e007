// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionJson.h"

#include "tabs/ProgramWords.h"
#include "tabs/Spinners.h"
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
    out += '"';
    std::size_t plainFrom = 0; // the run of characters that pass as they are
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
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
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

// Members of a JSON object, written in order into `out`; close() ends it.
class Object {
public:
    explicit Object(std::string& out) : out_(out) { out_ += '{'; }

    // Starts member `key`: its value is what is written into `out` next.
    std::string& member(const char* key)
    {
        if (!first_)
            out_ += ',';
        first_ = false;
        AppendString(out_, key);
        out_ += ':';
        return out_;
    }
    Object& raw(const char* key, std::string_view json)
    {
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
        return "Good";
    case Tone::Bad:
        return "Bad";
    case Tone::Plain:
        break;
    }
    return "Plain";
}

void AppendRows(Object& object, std::string& out, const ChanceRows& rows)
{
    object.text("kind", "rows").flag("exclusive", rows.exclusive);
    object.member("facts");
    AppendArray(out, rows.facts, [&](const ChanceFact& fact) {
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
        CloseWithChance(shown, row.chance);
    });
}

void AppendTable(Object& object, std::string& out, const ChanceTable& table)
{
    object.text("kind", "table");
    AppendStrings(object.member("columns"), table.columns);
    AppendStrings(object.member("outcomes"), table.outcomes);
    object.member("cells");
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

std::string SnapshotJson(const TabSnapshot& snapshot)
{
    std::string out;
    Object object(out);
    object.text("tab", TabKey(snapshot.tab));
    Object controls(object.member("controls"));
    for (const ControlSnapshot& shown : snapshot.controls) {
        Object control(controls.member(shown.name.c_str()));
        control.text("kind", KindName(shown.kind));
        switch (shown.kind) {
        case ControlKind::Text:
        case ControlKind::Label:
            control.text("text", shown.text);
            break;
        case ControlKind::List:
            control.text("text", shown.text);
            if (shown.position)
                control.number("position", *shown.position);
            else
                control.raw("position", "null");
            AppendStrings(control.member("items"), shown.lines);
            break;
        case ControlKind::Box:
            control.flag("checked", shown.ticked);
            break;
        case ControlKind::Field:
            control.text("text", shown.text)
                .text("tone", ToneName(shown.tone))
                .number("written", static_cast<long long>(shown.written));
            break;
        case ControlKind::Lines:
            AppendStrings(control.member("lines"), shown.lines);
            break;
        case ControlKind::Button:
        case ControlKind::Panel:
            break;
        }
        control.flag("enabled", shown.enabled).flag("visible", shown.visible).close();
    }
    controls.close();
    AppendFaces(object.member("faces"), snapshot.faces);
    object.close();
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
        if (const char* button = DefaultButton(tab))
            row.text("defaultButton", button);
        else
            row.raw("defaultButton", "null");
        row.close();
    });
    const std::vector<ControlEntry> controls = ControlTable();
    AppendArray(table.member("controls"), controls, [&](const ControlEntry& entry) {
        Object row(out);
        row.text("name", entry.name).text("tab", TabKey(entry.tab)).text("kind", KindName(entry.kind));
        row.flag("selectsOnClick", entry.selectsOnClick);
        if (entry.resultName)
            row.text("resultName", entry.resultName);
        row.close();
    });
    const auto tabOf = [&](std::string_view name) {
        return std::find_if(controls.begin(), controls.end(), [&](const ControlEntry& c) { return c.name == name; })
            ->tab;
    };
    AppendArray(table.member("spinners"), Spinners(), [&](const Spinner& spinner) {
        Object row(out);
        row.text("name", spinner.name).text("edit", spinner.edit).text("tab", TabKey(tabOf(spinner.edit)));
        row.number("min", spinner.range.min).number("max", spinner.range.max).close();
    });
    table.number("selectedOnClick", kSelectedOnClick);
    Object program(table.member("program"));
    program.text("description", kProgramDescription).text("licence", kProgramLicence).close();
    std::vector<std::string> kinds;
    for (int kind = 0; kind <= static_cast<int>(ControlKind::Panel); ++kind)
        kinds.emplace_back(KindName(static_cast<ControlKind>(kind)));
    AppendStrings(table.member("kinds"), kinds);
    std::vector<std::string> tones;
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
    AppendArray(out, report.sections, [&](const ChanceSection& section) { AppendSection(out, section); });
    object.close();
    return out;
}

} // namespace talvex::tabs
