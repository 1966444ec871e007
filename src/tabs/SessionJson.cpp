// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SessionJson.h"

#include <cstdio>
#include <variant>
#include <vector>

namespace talvex::tabs {
namespace {

// Members of a JSON object, written in order.
class Object {
public:
    Object& raw(const char* key, const std::string& json)
    {
        text_ += text_.size() > 1 ? "," : "";
        text_ += JsonString(key) + ":" + json;
        return *this;
    }
    Object& text(const char* key, std::string_view value) { return raw(key, JsonString(value)); }
    Object& flag(const char* key, bool value) { return raw(key, value ? "true" : "false"); }
    Object& number(const char* key, long long value) { return raw(key, std::to_string(value)); }
    std::string done() const { return text_ + "}"; }

private:
    std::string text_ = "{";
};

template <typename Items, typename Write>
std::string Array(const Items& items, Write write)
{
    std::string text = "[";
    for (const auto& item : items) {
        if (text.size() > 1)
            text += ",";
        text += write(item);
    }
    return text + "]";
}

std::string Strings(const std::vector<std::string>& lines)
{
    return Array(lines, [](const std::string& line) { return JsonString(line); });
}

std::string ChanceJson(Object object, const Fraction& chance)
{
    // The percentage as the window shows it, "16.7", is a JSON number as it stands.
    return object.number("numerator", chance.numerator())
        .number("denominator", chance.denominator())
        .text("fraction", chance.text())
        .raw("percent", chance.percentText())
        .text("percentText", Percent(chance))
        .done();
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

std::string SectionJson(const ChanceSection& section)
{
    Object object;
    object.text("title", section.title);
    std::visit(Overloaded{
                   [&](const ChanceRows& rows) {
                       object.text("kind", "rows").flag("exclusive", rows.exclusive);
                       object.raw("facts", Array(rows.facts, [](const ChanceFact& fact) {
                                      return Object()
                                          .text("label", fact.label)
                                          .text("value", fact.value)
                                          .text("exact", fact.exact)
                                          .done();
                                  }));
                       object.raw(
                           "rows", Array(rows.rows, [](const ChanceRow& row) {
                               Object shown;
                               shown.text("outcome", row.text());
                               shown.raw(
                                   "parts", Array(row.parts, [](const ChancePart& part) {
                                       return Object().text("text", part.text).text("tone", ToneKey(part.tone)).done();
                                   }));
                               return ChanceJson(shown, row.chance);
                           }));
                   },
                   [&](const ChanceTable& table) {
                       object.text("kind", "table").raw("columns", Strings(table.columns));
                       object.raw("outcomes", Strings(table.outcomes));
                       object.raw("cells", Array(table.cells, [](const std::vector<Fraction>& row) {
                                      return Array(row, [](const Fraction& cell) { return ChanceJson({}, cell); });
                                  }));
                   },
                   [&](const ChanceStop& stop) { object.text("kind", "stop").text("message", stop.message); },
               },
               section.body);
    return object.done();
}

} // namespace

std::string JsonString(std::string_view text)
{
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (c == '\n') {
            json += "\\n";
        } else if (c == '\t') {
            json += "\\t";
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c; // UTF-8 passes as it is
        }
    }
    return json + "\"";
}

std::string OutcomeJson(const ActionOutcome& outcome)
{
    return Object().text("error", outcome.error).raw("carriedOn", Strings(outcome.carriedOn)).done();
}

std::string FacesJson(const FaceCounts& faces)
{
    return Array(faces, [](std::int64_t count) { return std::to_string(count); });
}

std::string SnapshotJson(const TabSnapshot& snapshot)
{
    Object controls;
    for (const ControlSnapshot& shown : snapshot.controls) {
        Object control;
        control.text("kind", KindName(shown.kind));
        switch (shown.kind) {
        case ControlKind::Text:
        case ControlKind::Label:
            control.text("text", shown.text);
            break;
        case ControlKind::List:
            control.text("text", shown.text)
                .raw("position", shown.position ? std::to_string(*shown.position) : "null")
                .raw("items", Strings(shown.lines));
            break;
        case ControlKind::Box:
            control.flag("checked", shown.ticked);
            break;
        case ControlKind::Field:
            control.text("text", shown.text).text("tone", ToneName(shown.tone));
            break;
        case ControlKind::Lines:
            control.raw("lines", Strings(shown.lines));
            break;
        case ControlKind::Button:
        case ControlKind::Panel:
            break;
        }
        control.flag("enabled", shown.enabled).flag("visible", shown.visible);
        controls.raw(shown.name.c_str(), control.done());
    }
    return Object()
        .text("tab", TabKey(snapshot.tab))
        .raw("controls", controls.done())
        .raw("faces", FacesJson(snapshot.faces))
        .done();
}

std::string ChancesJson(const std::string& heading, const ChanceReport& report)
{
    return Object().text("heading", heading).raw("sections", Array(report.sections, SectionJson)).done();
}

} // namespace talvex::tabs
