#include "TestSupport.h"
#include <QtTest>
class ShellTest : public QObject { Q_OBJECT
private slots:
    void opens() { auto w = testsupport::OpenWindow(); QCOMPARE(w->windowTitle(), QString("Talvex Aide v1.30")); }
};
QTEST_MAIN(ShellTest)
#include "test_shell.moc"
