// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include "controls/FocusFrame.h"

#include <memory>

class QWidget;

namespace talvex::app {

// A Designer form (a Ui:: class) set up on `page`, ready for a member
// initialiser: members declared after the form can use its controls. Its push
// buttons show the keyboard focus (FocusFrame.h).
template <typename Form>
std::unique_ptr<Form> SetUpForm(QWidget* page)
{
    auto form = std::make_unique<Form>();
    form->setupUi(page);
    ShowButtonFocus(page);
    return form;
}

} // namespace talvex::app
