// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "core/errors/ErrorBox.h"

#include "core/errors/ActionError.h"
#include "core/errors/InternalError.h"
#include "core/errors/QuotedText.h"

namespace talvex {

std::string ErrorMessage(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const ActionError& e) {
        return e.message();
    } catch (const InternalError& e) {
        return "Internal error: " + e.message();
    } catch (...) {
        return kUnexpectedError;
    }
}

std::string ErrorBoxText(std::string_view message)
{
    // No message of ours holds a control character; one that came in with a
    // typed text shows by its name instead of cutting or garbling the box.
    std::string text = WithVisibleControls(message);
    if (!text.ends_with('.'))
        text += '.';
    return text;
}

} // namespace talvex
