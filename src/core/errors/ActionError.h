// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "core/errors/WholeMessage.h"

#include <stdexcept>
#include <string>

namespace talvex {

// Stops the running action at the failing step. The window catches it at the
// edge of the event and shows the message in the error box; whatever the
// action wrote before the throw stays written.
class ActionError : public std::runtime_error, public WholeMessage {
public:
    explicit ActionError(const std::string& message) : std::runtime_error(message), WholeMessage(message) {}
};

inline constexpr const char* kDivisionByZero = "Floating point division by zero";
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kInvalidOperation = "Invalid floating point operation";

} // namespace talvex
