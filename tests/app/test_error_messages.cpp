// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// What the error box shows of a pasted text that cannot be read: control
// characters made visible, and a long text cut short, on the real window.
#include "TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

using namespace testsupport;

namespace {

// Pastes `text` over the whole entry of `edit` with Ctrl+V, as a user does.
void PasteInto(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    EnsureActive(edit->window());
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), text);
}

} // namespace

class ErrorMessagesTest : public QObject {
    Q_OBJECT

private slots:
    // clang-format off
    void pastedTextIsQuotedVisiblyAndAtMost100Characters_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");

        const QChar nul(0);
        QTest::newRow("NUL inside") << QStringLiteral("12") + nul + QStringLiteral("x")
                                    << QStringLiteral("12<NUL>x");
        QTest::newRow("tab, escape and DEL") << QStringLiteral("1\t2\x1B" "3\x7F")
                                             << QStringLiteral("1<HT>2<ESC>3<DEL>");
        QTest::newRow("32,767 digits") << QString(32767, QLatin1Char('7'))
                                       << QString(100, QLatin1Char('7')) + QStringLiteral("\u2026");
    }
    // clang-format on

    void pastedTextIsQuotedVisiblyAndAtMost100Characters()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, quoted);
        auto window = OpenWindow();
        ShowTab(window.get(), QStringLiteral("Air"));
        ErrorBoxWatcher watcher;
        PasteInto(Find<QLineEdit>(window.get(), "tQtyHqs"), pasted);
        QCOMPARE(watcher.messages, QStringList{"'" + quoted + "' is not a valid integer value."});
    }
};

QTEST_MAIN(ErrorMessagesTest)
#include "test_error_messages.moc"
