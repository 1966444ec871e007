// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#pragma once

#include <QString>

class QLabel;
class QObject;
class QWidget;

namespace talvex::app {

// Makes assistive technology see the window's drop-down lists and result
// fields as described below. The window calls it before it makes a control.
void InstallAccessibleInterfaces();

// Drops the interface assistive technology may already hold for `object`, so
// the next one made shows how the object is marked now.
void ForgetAccessibleInterface(QObject* object);

// Links a caption to the control it labels, so assistive technology names the
// control by the caption and follows it when the caption changes. A caption
// holding "&" names its control without the link, which would turn the "&"
// into an underlined mnemonic and change what the caption shows.
void LinkCaption(QLabel* caption, QWidget* control);

// A caption's text as a name: without mnemonic marks and a closing colon.
QString CaptionName(const QLabel* caption);

// The name assistive technology gives `control`: its accessible name, else
// the caption linked to it, without mnemonic marks and a closing colon.
QString AccessibleNameOf(const QWidget* control);

} // namespace talvex::app
