// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Starts the real window, shows it and quits as soon as the event loop runs.
#include "FontConfigPreload.h"
#include "MainForm.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    talvex::app::FontConfigPreload fontConfig; // as the program starts
    QApplication app(argc, argv);
    fontConfig.wait();
    TfMain window;
    window.show();
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
