// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/FontConfigPreload.h"
#include "window/MainForm.h"
#include "window/NoDisplayExit.h"
#include "window/ProgramInfo.h"
#include "window/RecordCheckCommand.h"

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

// Whether the arguments ask for --check-record, with one dash or two.
bool AsksToCheckRecord(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        QLatin1String argument(argv[i]);
        if (argument.startsWith(QLatin1String("--")))
            argument = argument.mid(2);
        else if (argument.startsWith(QLatin1Char('-')))
            argument = argument.mid(1);
        if (argument == QLatin1String("check-record") || argument.startsWith(QLatin1String("check-record=")))
            return true;
    }
    return false;
}

// The options are read with a plain QCoreApplication, before anything reaches
// for the window system, so --help, --version, --check-record and a mistyped
// option answer on a terminal without a display. process() prints and exits
// for the first two and the last.
void ReadCommandLine(int& argc, char* argv[])
{
    QCoreApplication cli(argc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions); // -platform, -session
    parser.setApplicationDescription(
        QString::fromLatin1(talvex::app::kProgramDescription)
        + QStringLiteral(" Without options it opens its window. F2 in the window opens the Chances window: the "
                         "exact chance of every outcome of the shown tab's buttons, before any die is rolled."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption checkRecord(
        QStringLiteral("check-record"),
        QStringLiteral("Check the dice record in <file> (- for the standard input) against its phrase, without a "
                       "window: prints one line and exits 0 when every result follows from the phrase and the "
                       "actions, 1 when one does not, 2 when it is no record or cannot be read."),
        QStringLiteral("file"));
    parser.addOption(checkRecord);
    AcceptQtOptions(parser);
    // A check answers 1 only for a record that does not hold: a mistyped
    // command line asking for one exits 2, as for a record it cannot read.
    const bool checking = AsksToCheckRecord(argc, argv);
    if (checking && !parser.parse(cli.arguments())) {
        fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()), qPrintable(parser.errorText()));
        std::exit(2);
    }
    parser.process(cli);
    if (!parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "%s: unexpected argument '%s'; try --help.\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(parser.positionalArguments().constFirst()));
        std::exit(checking ? 2 : EXIT_FAILURE);
    }
    if (parser.isSet(checkRecord))
        std::exit(talvex::app::CheckRecordCommand(parser.value(checkRecord)));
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
