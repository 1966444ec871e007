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
#include "window/MainForm.h"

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

constexpr const char* kUsage = "usage: %s [--dark] <dir>\n"
                               "Saves every tab of the window as <dir>/start/<Tab>.png and, after a few\n"
                               "actions, <dir>/used/<Tab>.png. --dark uses a dark desktop palette;\n"
                               "QT_SCALE_FACTOR=2 gives pictures at twice the size.\n";

} // namespace

int main(int argc, char* argv[])
{
    // The folder must be named: an option, --help included, is never taken
    // for one.
    bool dark = false;
    const char* dir = nullptr;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--help" || arg == "-h") {
            std::printf(kUsage, argv[0]);
            return 0;
        }
        if (arg == "--dark" && !dark) {
            dark = true;
        } else if (arg.startsWith('-') || dir) {
            std::fprintf(stderr, "%s: unexpected argument '%s'\n", argv[0], argv[i]);
            std::fprintf(stderr, kUsage, argv[0]);
            return 2;
        } else {
            dir = argv[i];
        }
    }
    if (!dir) {
        std::fprintf(stderr, kUsage, argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (dark)
        QApplication::setPalette(TypicalDarkPalette());
    const QString folder = QString::fromLocal8Bit(dir);

    TfMain window;
    window.show();
    QApplication::processEvents();
    window.SeedDice(kSeed);
    SaveEveryTab(window, folder + QStringLiteral("/start"));

    // A ground combat, a barrage, an air-to-air combat, a flak resolution,
    // the turn rolls and a few Misc. rolls: result fields, logs and counts.
    for (const char* button : {"bResolveCombat", "bResolveBarrage", "bResolveAtA", "bFlak", "bInitiative",
                               "bRoll11to66", "bReinforcements", "bBlowDump", "Button3", "bAirDrop", "bActAirUnit"})
        Click(window, button);
    SaveEveryTab(window, folder + QStringLiteral("/used"));
    return 0;
}
