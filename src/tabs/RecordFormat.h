// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// The dice record: what a session sealed by a phrase (core/dice/PhraseSeed.h)
// did and showed, as text a player mails to the opponent, who checks that
// every result follows from the phrase and the actions (RecordCheck.h).
//
//   Talvex Aide dice record, format 1
//   phrase amber fox 42
//   separator .
//   text FACTORS 9
//   caption TERRAIN Close
//   press RESOLVE
//   | Ground: attacker 9 CF, AR 3; defender 1 CF, AR 3, hedgehog 0; Close; no overrun
//   | Surprise: Up 3 Columns
//   ...
//   text FACTORS 12a
//   press RESOLVE
//   ! '12a' is not a valid floating point value.
//
// where each NAME is a control's name in the window's layout (the controls'
// tables); tests/replay/sealed.record is a whole record a game in the window
// made.
//
// Lines end in LF. The first is the header; then the phrase as it seals the
// session, the decimal separator the session reads and writes numbers with
// ("." or ","), and one line an action, in the order done:
//   text NAME VALUE      a text field's text, typed or set
//   item NAME POSITION   a list's pick by position, from 0 (lists whose lines change)
//   caption NAME CAPTION a drop-down's pick by its item's caption
//   box NAME true|false  a check box
//   step NAME DELTA      a spinner stepped (SessionControls::step)
//   leave NAME           the focus left a field: its exit check ran
//   press NAME           a button pressed
// After an action, "! MESSAGE" for each error box it showed (those it carried
// on after first, then the one that stopped it), and after a press "| LINE"
// for each line Copy Results gives for the button's tab. A record holds
// nothing else: no file names, no paths.
//
// A value (the phrase, VALUE, CAPTION, MESSAGE, LINE) is the rest of its line
// as it stands, unless it is empty, starts or ends with a space, starts with
// '"', or holds a backslash, a control character (C0, DEL, C1) or a line or
// paragraph separator (U+2028, U+2029): then it is a JSON string, in double
// quotes with \" \\ \b \f \n \r \t and \uXXXX escapes, so that a mail program
// that trims lines or breaks them at odd characters cannot change it.
//
// A reader also takes CRLF line ends, spaces and tabs at the ends of lines,
// blank lines and a UTF-8 byte order mark at the start: what mail programs
// and editors add. The limits below keep the check of a hostile record short.

#include <cstddef>
#include <string_view>

namespace talvex::tabs {

inline constexpr const char* kRecordHeader = "Talvex Aide dice record, format 1";

// The whole record, in bytes.
inline constexpr std::size_t kRecordMaxBytes = 16 * 1024 * 1024;
// One line, in bytes, without its line end.
inline constexpr std::size_t kRecordMaxLineBytes = 64 * 1024;
// The actions of a record.
inline constexpr int kRecordMaxActions = 200'000;
// A text or caption an action sets, in bytes of UTF-8. A field's number is a
// few characters; a long one costs the rules time to read at every press
// (200,000 presses of a field of this many digits take seconds to check).
// A front end that records a session keeps its fields within this.
inline constexpr std::size_t kRecordMaxTextBytes = 256;
// A control's name: letters, digits and '_', at most this many.
inline constexpr std::size_t kRecordMaxNameBytes = 64;
// The highest item position, and the largest step either way.
inline constexpr int kRecordMaxPosition = 999;
inline constexpr int kRecordMaxDelta = 1000;

// Whether `name` is spelled as a control's name in a record.
constexpr bool IsRecordName(std::string_view name)
{
    if (name.empty() || name.size() > kRecordMaxNameBytes)
        return false;
    for (const char c : name) {
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

} // namespace talvex::tabs
