// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// How a typed text appears inside a message: whole when short, cut short when
// long, and with its control characters made visible, so that a NUL, a tab or
// an escape pasted into a field cannot hide or garble the rest of the message.

#include <cstddef>
#include <string>
#include <string_view>

namespace talvex {

// The longest quoted text, in characters (code points); a longer one is cut
// there and ends in an ellipsis "…".
inline constexpr std::size_t kQuotedTextLimit = 100;

// The UTF-8 `text` with each C0 control character (U+0000..U+001F) and DEL
// replaced by its standard name in angle brackets: "<NUL>", "<HT>", "<DEL>".
std::string WithVisibleControls(std::string_view text);

// The UTF-8 `text` between apostrophes, its control characters visible as
// above and at most kQuotedTextLimit characters of it, never splitting one.
std::string QuoteTypedText(std::string_view text);

} // namespace talvex
