// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "tabs/RecordStep.h"

#include "core/errors/InternalError.h"
#include "tabs/SessionControls.h"

#include <utility>

namespace talvex::tabs {

// Builds the steps of a record and plays them on a session's controls. Each builder fills the
// fields its verb uses and leaves the rest at the defaults of RecordStep, so a built step equals
// one the reader makes from the same action. PlayStep lets the verb decide which field is read and
// which call on the controls is made, and hands back the outcome of that call.
RecordStep TextStep(std::string name, std::string text)
{
    return {RecordVerb::Text, std::move(name), std::move(text), 0, false};
}

RecordStep ItemStep(std::string name, int position)
{
    return {RecordVerb::Item, std::move(name), {}, position, false};
}

RecordStep CaptionStep(std::string name, std::string caption)
{
    return {RecordVerb::Caption, std::move(name), std::move(caption), 0, false};
}

RecordStep BoxStep(std::string name, bool checked)
{
    return {RecordVerb::Box, std::move(name), {}, 0, checked};
}

RecordStep SpinStep(std::string spinner, int delta)
{
    return {RecordVerb::Step, std::move(spinner), {}, delta, false};
}

RecordStep LeaveStep(std::string name)
{
    return {RecordVerb::Leave, std::move(name), {}, 0, false};
}

RecordStep PressStep(std::string name)
{
    return {RecordVerb::Press, std::move(name), {}, 0, false};
}

const char* VerbWord(RecordVerb verb)
{
    // Indexed by the verb's value, so the order must be that of RecordVerb. A new verb needs its
    // word here and a higher upper bound below.
    static constexpr const char* words[] = {"text", "item", "caption", "box", "step", "leave", "press"};
    return words[CheckedPosition("VerbWord", "verb", static_cast<int>(verb), 0, 6)];
}

ActionOutcome PlayStep(SessionControls& controls, const RecordStep& step)
{
    switch (step.verb) {
    // The test compares two bools: it throws for a text step on anything but a text field, and for
    // a caption step on a text field.
    case RecordVerb::Text:
    case RecordVerb::Caption:
        // Both set text; each names its own kind of control, as the record reads.
        if ((controls.kindOf(step.name) == ControlKind::Text) != (step.verb == RecordVerb::Text))
            throw ControlMisuse(step.name + " is no " + (step.verb == RecordVerb::Text ? "text field" : "list"));
        return controls.set(step.name, ControlValue(step.text));
    case RecordVerb::Item:
        return controls.set(step.name, ControlValue(step.number));
    case RecordVerb::Box:
        return controls.set(step.name, ControlValue(step.checked));
    case RecordVerb::Step:
        return controls.step(step.name, step.number);
    case RecordVerb::Leave:
        return controls.leave(step.name);
    case RecordVerb::Press:
        return controls.press(step.name);
    }
    // Reached only with a value outside RecordVerb.
    throw InternalError("PlayStep: no verb " + std::to_string(static_cast<int>(step.verb)));
}

} // namespace talvex::tabs
