// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
// Where the keyboard focus is, the windows show: every control Tab reaches
// looks different while it holds the focus, on a light and a dark desktop,
// the default buttons included (the desktop's style outlines a default
// button and a focused one alike). Used with the mouse alone, a push button
// looks exactly as the desktop draws it, in whatever style the desktop
// switches to while the program runs.
#include "DarkPalette.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace testsupport;

namespace {

QString NameOf(const QWidget* control)
{
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

qsizetype PixelsOf(const QImage& image, const QColor& colour)
{
    qsizetype count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == colour.rgb();
    return count;
}

// A round of Tab presses from the focused control until the focus comes back
// to it: the controls reached, those that looked the same with the focus and
// after Tab moved it on, and the push buttons that drew no frame in their
// text colour (which the desktop makes stand out from the button's face).
struct TabRound {
    QStringList reached;
    QStringList unchanged;
    QStringList noFrame;
};

TabRound GoRound()
{
    TabRound round;
    QWidget* const first = QApplication::focusWidget();
    QWidget* control = first;
    do {
        const QImage focused = control->grab().toImage();
        QTest::keyClick(control, Qt::Key_Tab);
        const QImage left = control->grab().toImage();
        const QString name = NameOf(control);
        round.reached << name;
        if (focused == left)
            round.unchanged << name;
        const QColor text = control->palette().color(QPalette::ButtonText);
        if (qobject_cast<QPushButton*>(control) && PixelsOf(focused, text) <= PixelsOf(left, text))
            round.noFrame << name;
        control = QApplication::focusWidget();
    } while (control != first && round.reached.size() < 60);
    return round;
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT

private:
    QPalette light_;
    QString style_;
    std::unique_ptr<TfMain> w;

private slots:
    void initTestCase()
    {
        light_ = QApplication::palette();
        style_ = QApplication::style()->name();
    }
    void cleanup()
    {
        w.reset();
        QApplication::setPalette(light_);
        if (QApplication::style()->name() != style_)
            QApplication::setStyle(style_);
    }

    void everyControlTabReachesShowsTheFocus_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("defaultButtons");
        QTest::addColumn<bool>("dark");
        for (const bool dark : {false, true}) {
            const char* desktop = dark ? "dark" : "light";
            QTest::addRow("Turn, %s", desktop)
                << "Turn" << QStringList{"bRoll11to66", "bInitiative", "bReinforcements"} << dark;
            QTest::addRow("Ground, %s", desktop) << "Ground" << QStringList{"bResolveCombat"} << dark;
            QTest::addRow("Barrage, %s", desktop) << "Barrage" << QStringList{"bResolveBarrage"} << dark;
            QTest::addRow("Air, %s", desktop) << "Air" << QStringList() << dark;
            QTest::addRow("Misc., %s", desktop) << "Misc." << QStringList() << dark;
        }
    }
    void everyControlTabReachesShowsTheFocus()
    {
        QFETCH(QString, tab);
        QFETCH(QStringList, defaultButtons);
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(TypicalDarkPalette());
        w = OpenWindowOn(tab);
        // From the tab bar, where start-up leaves the focus, into the page.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Find<QTabWidget>(w.get(), "Charts")->tabBar()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        const TabRound round = GoRound();
        QVERIFY2(round.reached.contains(QStringLiteral("qt_tabwidget_tabbar")), qPrintable(round.reached.join(' ')));
        for (const QString& button : defaultButtons) {
            QVERIFY2(round.reached.contains(button), qPrintable(button));
            QVERIFY(Find<QPushButton>(w.get(), qPrintable(button))->isDefault());
        }
        QVERIFY2(round.unchanged.isEmpty(), qPrintable(round.unchanged.join(' ')));
        QVERIFY2(round.noFrame.isEmpty(), qPrintable(round.noFrame.join(' ')));
    }

    // The same in the Keys and About window, whose Close button is the
    // dialog's default button.
    void theKeysAndAboutWindowShowsTheFocus()
    {
        w = OpenWindow();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        auto* about = w->findChild<QDialog*>(QStringLiteral("fKeysAndAbout"));
        QVERIFY(about);
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
        auto* close = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(close && close->isDefault());
        QTest::keyClick(close, Qt::Key_Tab); // the focus moves by the keyboard

        const TabRound round = GoRound();
        QCOMPARE(round.reached, (QStringList{"memoLicence", "QPushButton"}));
        QVERIFY2(round.unchanged.isEmpty(), qPrintable(round.unchanged.join(' ')));
        QVERIFY2(round.noFrame.isEmpty(), qPrintable(round.noFrame.join(' ')));
    }

    // A control focused by the mouse alone draws no frame, as the desktop's
    // style shows no focus then either.
    void aClickDrawsNoFrame()
    {
        w = OpenWindowOn(QStringLiteral("Ground"));
        auto* reset = Find<QPushButton>(w.get(), "bResetGroundCombat");
        auto* resolve = Find<QPushButton>(w.get(), "bResolveCombat");
        const QImage before = resolve->grab().toImage();
        Click(reset);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(reset));
        resolve->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(resolve));
        QCOMPARE(resolve->grab().toImage(), before);
    }

    // Unfocused, a push button looks as a plain one of the desktop's style,
    // in the style the program started with and in the one the desktop
    // switches to while it runs.
    void buttonsLookAsTheDesktopsOwnAndFollowItsStyle()
    {
        w = OpenWindowOn(QStringLiteral("Ground"));
        const auto looksPlain = [this](const char* name) {
            auto* button = Find<QPushButton>(w.get(), name);
            QPushButton plain(button->text(), button->parentWidget());
            plain.setDefault(button->isDefault());
            plain.setFont(button->font());
            plain.setPalette(button->palette());
            plain.setGeometry(button->geometry());
            plain.show();
            return button->grab().toImage() == plain.grab().toImage();
        };
        QVERIFY(looksPlain("bResolveCombat"));
        QVERIFY(looksPlain("bResetGroundCombat"));

        const QString other = style_.compare(QStringLiteral("Windows"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral("Fusion")
                                  : QStringLiteral("Windows");
        QVERIFY(QStyleFactory::keys().contains(other));
        QApplication::setStyle(other);
        QVERIFY(looksPlain("bResolveCombat"));
        QVERIFY(looksPlain("bResetGroundCombat"));
        ShowTab(w.get(), QStringLiteral("Turn")); // made before the change, drawn first after it
        QVERIFY(looksPlain("bInitiative"));
        ShowTab(w.get(), QStringLiteral("Barrage")); // made after the change
        QVERIFY(looksPlain("bResolveBarrage"));
    }
};

QTEST_MAIN(FocusTest)
#include "test_focus.moc"
