// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <memory>

class QWidget;

namespace talvex::app {

// A Designer form (a Ui:: class) set up on `page`, ready for a member
// initialiser: members declared after the form can use its controls.
template <typename Form>
std::unique_ptr<Form> SetUpForm(QWidget* page)
{
    auto form = std::make_unique<Form>();
    form->setupUi(page);
    return form;
}

} // namespace talvex::app
