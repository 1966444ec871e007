// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

// What the error box says, whichever front end shows it.

#include <exception>
#include <string>
#include <string_view>

namespace talvex {

// The message for a fault that is neither an ActionError nor an
// InternalError: a library's own text would tell the player nothing.
inline constexpr const char* kUnexpectedError = "Internal error: an unexpected fault stopped this action";

// The message for `error`: an ActionError's message, "Internal error: " and
// an InternalError's, kUnexpectedError for anything else.
std::string ErrorMessage(const std::exception_ptr& error);

// The box's text for `message`: any control character shown by its name, a
// full stop appended when it has none.
std::string ErrorBoxText(std::string_view message);

} // namespace talvex
