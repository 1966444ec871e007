// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Saves a picture of every tab, as shown after start-up and again after a few
// actions, so a change to the window's code can be checked pixel by pixel:
//
//   talvex_screenshots [--dark] <dir>   writes <dir>/start/<Tab>.png and <dir>/used/<Tab>.png
//
// --dark starts the window on a typical dark desktop palette. QT_SCALE_FACTOR=2
// gives the pictures at twice the size.
//
// It reaches the window only through its constructor, SeedDice and the
// controls' objectNames, so it builds against any version of the window.
#include "DarkPalette.h"
#include "MainForm.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

namespace {

// The same dice every run.
constexpr std::uint32_t kSeed = 12345;

void SaveEveryTab(TfMain& window, const QString& dir)
{
    QDir().mkpath(dir);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("Charts"));
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QApplication::processEvents();
        QString name = tabs->tabText(i);
        name.remove(QLatin1Char('.'));
        window.grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    tabs->setCurrentIndex(0);
}

void Click(TfMain& window, const char* name)
{
    if (auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
    else
        std::fprintf(stderr, "no button %s\n", name);
}

} // namespace

int main(int argc, char* argv[])
{
    const bool dark = argc == 3 && QByteArray(argv[1]) == "--dark";
    if (argc != 2 && !dark) {
        std::fprintf(stderr, "usage: %s [--dark] <dir>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (dark)
        QApplication::setPalette(TypicalDarkPalette());
    const QString dir = QString::fromLocal8Bit(argv[argc - 1]);

    TfMain window;
    window.show();
    QApplication::processEvents();
    window.SeedDice(kSeed);
    SaveEveryTab(window, dir + QStringLiteral("/start"));

    // A ground combat, a barrage, an air-to-air combat, a flak resolution,
    // the turn rolls and a few Misc. rolls: result fields, logs and counts.
    for (const char* button : {"bResolveCombat", "bResolveBarrage", "bResolveAtA", "bFlak", "bInitiative",
                               "bRoll11to66", "bReinforcements", "bBlowDump", "Button3", "bAirDrop", "bActAirUnit"})
        Click(window, button);
    SaveEveryTab(window, dir + QStringLiteral("/used"));
    return 0;
}
