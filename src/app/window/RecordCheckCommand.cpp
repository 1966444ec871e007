// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/RecordCheckCommand.h"

#include "tabs/RecordCheck.h"
#include "tabs/RecordFormat.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <string>

namespace talvex::app {

int CheckRecordCommand(const QString& file)
{
    QFile in(file);
    const bool opened = file == QLatin1String("-") ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly);
    // One byte past the limit is enough to refuse it: a file that never ends
    // (a device, a pipe) is not read to its end.
    const QByteArray text = opened ? in.read(static_cast<qint64>(tabs::kRecordMaxBytes) + 1) : QByteArray();
    if (!opened || in.error() != QFileDevice::NoError) {
        std::fprintf(stderr, "%s: cannot read %s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(file), qPrintable(in.errorString()));
        return 2;
    }
    const tabs::RecordCheck check = tabs::CheckRecord(std::string_view(text.constData(), text.size()));
    std::printf("%s\n", check.message.c_str());
    switch (check.verdict) {
    case tabs::RecordVerdict::Holds:
        return 0;
    case tabs::RecordVerdict::Differs:
        return 1;
    case tabs::RecordVerdict::Unreadable:
        break;
    }
    return 2;
}

} // namespace talvex::app
