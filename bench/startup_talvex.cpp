// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Starts the real window as the program does, shows it and quits as soon as
// the event loop runs. With --every-tab it first opens every tab once, as a
// player looking the window over, so that every page has made its controls:
// the memory of a window in full use.
#include "window/FontConfigPreload.h"
#include "window/MainForm.h"

#include <QApplication>
#include <QTabWidget>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    const bool everyTab = argc > 1 && std::strcmp(argv[1], "--every-tab") == 0;
    talvex::app::FontConfigPreload fontConfig; // as the program starts
    QApplication app(argc, argv);
    fontConfig.wait();
    TfMain window;
    window.show();
    if (everyTab) {
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Charts"));
        for (int i = 1; i <= tabs->count(); ++i) {
            QApplication::processEvents();
            tabs->setCurrentIndex(i % tabs->count());
        }
    }
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return QApplication::exec();
}
