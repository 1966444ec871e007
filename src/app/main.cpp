// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/FontConfigPreload.h"
#include "window/MainForm.h"
#include "window/NoDisplayExit.h"
#include "window/ProgramInfo.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt's own window-system options, which QApplication takes out of the arguments
// itself: accepted here without a word in the help, so that `-platform offscreen`
// or a desktop session restoring the program with `-session <id>` still start it.
void AcceptQtOptions(QCommandLineParser& parser)
{
    const char* const withValue[] = {"platform",        "platformpluginpath", "platformtheme", "plugin",
                                     "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
                                     "display",         "geometry",           "style",         "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The options are read with a plain QCoreApplication, before anything reaches
// for the window system, so --help, --version and a mistyped option answer on a
// terminal without a display. process() prints and exits for those three.
void ReadCommandLine(int& argc, char* argv[])
{
    QCoreApplication cli(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // -platform, -session
    parser.setApplicationDescription(
        QString::fromLatin1(talvex::app::kProgramDescription)
        + QStringLiteral(" Takes no arguments: it opens its window. F2 in the window opens the Chances window: the "
                         "exact chance of every outcome of the shown tab's buttons, before any die is rolled."));
    parser.addHelpOption();
    parser.addVersionOption();
    AcceptQtOptions(parser);
    parser.process(cli);
    if (!parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "%s: unexpected argument '%s'; try --help.\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(parser.positionalArguments().constFirst()));
        std::exit(EXIT_FAILURE);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // The application title; no display name, which X11 would append to the
    // window's caption.
    QApplication::setApplicationName(QStringLiteral("Talvex Aide"));
    QApplication::setApplicationVersion(talvex::app::ProgramVersion());
    QApplication::setOrganizationName(QStringLiteral("Talvex Aide"));
    // Ties the window to the installed desktop entry and icon (Wayland's app id).
    QApplication::setDesktopFileName(QStringLiteral("org.talvexaide.TalvexAide"));

    if (argc > 1)
        ReadCommandLine(argc, argv);

    talvex::app::FontConfigPreload fontConfig; // meanwhile, QApplication meets the display
    talvex::app::NoDisplayExit noDisplayExit(argc, argv);
    QApplication app(argc, argv);
    noDisplayExit.end();
    fontConfig.wait();
    TfMain fMain; // centres itself when first shown
    fMain.show();
    return QApplication::exec();
}
