// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <exception>
#include <functional>

namespace talvex::tabs {

// Where an action reports an error it carries on after: the change action a
// field's text set by another action runs as an event of its own, so its
// error is shown (the front end's error box) and the setting action goes on.
using CarryOnError = std::function<void(const std::exception_ptr& error)>;

} // namespace talvex::tabs
