// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/NoDisplayExit.h"

#include <QCoreApplication>
#include <QList>
#include <QMutex>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace talvex::app {

namespace {

// A message held back, with copies of the context's texts, which Qt may free.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler previousHandler = nullptr;
QByteArray askedPlatform;

void GiveOut(const QList<HeldMessage>& messages)
{
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

// Why no display opened, in the words of the environment a user set.
QByteArray Reason()
{
    if (!askedPlatform.isEmpty() && !askedPlatform.startsWith("xcb"))
        return "the \"" + askedPlatform + "\" platform could not start";
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return "DISPLAY is not set";
    return "DISPLAY=" + display + " cannot be reached";
}

void HoldOrExit(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QMutexLocker lock(&heldLock);
    if (type != QtFatalMsg) {
        held.append({type, context.file, context.function, context.category, context.line, message});
        return;
    }
    // Qt's only fatal message while QApplication is made: no platform started.
    qInstallMessageHandler(previousHandler);
    if (qEnvironmentVariableIsSet("QT_DEBUG_PLUGINS")) {
        GiveOut(held);
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    std::fprintf(stderr,
                 "%s: no display could be opened (%s). Run it from a desktop session, or start a virtual "
                 "display first (apt-get install xvfb; Xvfb :99 & export DISPLAY=:99).\n",
                 qPrintable(QCoreApplication::applicationName()), Reason().constData());
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE); // Qt would abort as soon as this returns
}

} // namespace

NoDisplayExit::NoDisplayExit(int argc, char* argv[])
{
    askedPlatform = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            askedPlatform = argv[i + 1];
    previousHandler = qInstallMessageHandler(&HoldOrExit);
}

void NoDisplayExit::end()
{
    if (ended_)
        return;
    ended_ = true;
    qInstallMessageHandler(previousHandler);
    QList<HeldMessage> messages;
    {
        const QMutexLocker lock(&heldLock);
        messages = std::exchange(held, {});
    }
    GiveOut(messages);
}

} // namespace talvex::app
