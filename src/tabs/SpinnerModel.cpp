// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/SpinnerModel.h"

#include "core/text/Trim.h"

#include <algorithm>
#include <charconv>

namespace talvex::tabs {
namespace {

// Keeps a spinner's position in step with its edit: the constructor and step() both parse the text
// with ReadNumber, fall back when it yields nullopt, and clamp in long long through Within, so the
// narrowing to int cannot overflow.
int Within(long long number, SpinnerRange range)
{
    return static_cast<int>(std::clamp<long long>(number, range.min, range.max));
}

} // namespace

SpinnerModel::SpinnerModel(const SpinnerRow& row, std::string_view editText)
    : range_(row.range), position_(Within(ReadNumber(editText).value_or(row.range.min), row.range))
{}

std::string SpinnerModel::step(std::string_view editText, int delta)
{
    const long long from = Within(ReadNumber(editText).value_or(position_), range_);
    position_ = Within(from + delta, range_);
    return std::to_string(position_);
}

std::optional<long long> SpinnerModel::ReadNumber(std::string_view text)
{
    text = TrimAsciiSpace(text);
    // std::from_chars accepts a minus but no plus, so one leading plus is dropped; "+-5" keeps its
    // plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-')
        text.remove_prefix(1);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

} // namespace talvex::tabs
