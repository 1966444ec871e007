// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// The window started as the program starts it: the font configuration read
// on a thread of its own while QApplication starts, then the window built.
// Qt must find the faces the window asks for, and every page must make its
// controls in them.
#include "TestSupport.h"
#include "window/FontConfigPreload.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace testsupport;

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void captionsAreInTheWindowsFaces()
    {
        auto window = OpenWindow();
        const QFontInfo banner(Find<QLabel>(window.get(), "Label26")->font());
        QCOMPARE(banner.family(), QString("Liberation Sans"));
        QCOMPARE(banner.pixelSize(), 19);
        QVERIFY(banner.bold());
        ShowEveryTab(window.get());
        for (const char* name : {"bInitiative", "bResolveCombat", "bResolveBarrage", "bResolveAtA", "bAirDrop"}) {
            const QFontInfo face(Find<QPushButton>(window.get(), name)->font());
            QCOMPARE(face.family(), QString("Liberation Sans"));
            QCOMPARE(face.pixelSize(), 11);
        }
    }
};

int main(int argc, char* argv[])
{
    talvex::app::FontConfigPreload fontConfig;
    QApplication app(argc, argv);
    fontConfig.wait();
    fontConfig.wait(); // a second wait returns at once
    StartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
