// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <string>
#include <utility>

namespace talvex {

// The message of one of our exceptions, kept whole: what() of the standard
// exception beside it would end at a NUL character inside the text.
class WholeMessage {
public:
    const std::string& message() const { return message_; }

protected:
    explicit WholeMessage(std::string message) : message_(std::move(message)) {}

private:
    std::string message_;
};

} // namespace talvex
