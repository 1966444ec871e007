// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/KeysAndAboutWindow.h"

#include "controls/FocusFrame.h"
#include "window/ProgramInfo.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

namespace talvex::app {

namespace {

QString KeyName(const QKeySequence& keys)
{
    return keys.toString(QKeySequence::NativeText); // as the desktop spells keys
}

struct KeyRow {
    QString keys;
    QString does;
};

QList<KeyRow> KeyRows()
{
    return {
        {QStringLiteral("Enter"),
         QStringLiteral("Clicks the button that has the focus; elsewhere the shown tab's default button: "
                        "Roll Initiative (Turn), Resolve Combat (Ground), Resolve Barrage (Barrage).")},
        {KeyName(QKeySequence(Qt::CTRL | Qt::Key_Tab)) + QStringLiteral(" / ")
             + KeyName(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab)),
         QStringLiteral("Shows the next or the previous tab.")},
        {KeyName(QKeySequence(Qt::Key_F1)), QStringLiteral("This window: the keys, the version and the licence.")},
        {KeyName(QKeySequence(Qt::Key_F2)), QStringLiteral("Chances: the odds of every outcome before rolling.")},
        {QStringLiteral("Right click"),
         QStringLiteral("On a page or in its log: Copy Results, the page's inputs and results as text; the "
                        "sealed dice's entries. On a result: Copy, with its caption.")},
        {KeyName(QKeySequence(Qt::CTRL | Qt::Key_Q)), QStringLiteral("Closes Talvex Aide.")},
        {QStringLiteral("Esc"), QStringLiteral("Closes this window.")},
    };
}

QLabel* Heading(const QString& text, qreal scale, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    return label;
}

QLabel* Text(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The text of the licence, compiled in from the repository's LICENSE, with
// each paragraph on one line for the text area to wrap at its own width.
QString LicenceText()
{
    QFile file(QStringLiteral(":/about/LICENSE"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QString text = QString::fromUtf8(file.readAll());
    text.remove(QLatin1Char('\r'));
    QStringList paragraphs = text.trimmed().split(QStringLiteral("\n\n"));
    for (QString& paragraph : paragraphs)
        paragraph.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return paragraphs.join(QStringLiteral("\n\n"));
}

// The licence in a text area a few lines high: read-only, scrolled and
// selected with the mouse or the keys.
QPlainTextEdit* LicenceArea(QWidget* parent)
{
    auto* area = new QPlainTextEdit(LicenceText(), parent);
    area->setObjectName(QStringLiteral("memoLicence"));
    area->setAccessibleName(QStringLiteral("Licence"));
    area->setReadOnly(true);
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Whole lines: the frame, the margin above the first line, then the lines.
    constexpr int kLines = 6;
    const int margins = 2 * area->frameWidth() + qCeil(area->document()->documentMargin());
    area->setFixedHeight(area->fontMetrics().lineSpacing() * kLines + margins);
    return area;
}

} // namespace

KeysAndAboutWindow::KeysAndAboutWindow(QWidget* mainWindow) : QDialog(mainWindow)
{
    setObjectName(QStringLiteral("fKeysAndAbout"));
    setWindowTitle(QStringLiteral("Keys and About"));
    const QString description = QString::fromLatin1(kProgramDescription);
    setAccessibleDescription(description);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize); // sized by its text, in the desktop's font

    layout->addWidget(Heading(QStringLiteral("Keys"), 1.0, this));
    auto* keys = new QGridLayout;
    keys->setHorizontalSpacing(fontMetrics().averageCharWidth() * 2);
    // The explanations wrap at a width that reads well in any font size.
    const int textWidth = fontMetrics().averageCharWidth() * 52;
    int row = 0;
    for (const KeyRow& key : KeyRows()) {
        auto* name = Heading(key.keys, 1.0, this);
        name->setTextFormat(Qt::PlainText);
        QLabel* does = Text(key.does, this);
        does->setFixedWidth(textWidth);
        // A screen reader reads the explanation with its keys.
        does->setAccessibleName(key.keys + QStringLiteral(": ") + key.does);
        keys->addWidget(name, row, 0, Qt::AlignTop);
        keys->addWidget(does, row, 1, Qt::AlignTop);
        ++row;
    }
    // What sealed dice prove, said where players read about the program.
    auto* sealedTitle = Heading(QStringLiteral("Play by mail"), 1.0, this);
    QLabel* sealed = Text(QString::fromUtf8(kSealedDiceLimit), this);
    sealed->setFixedWidth(textWidth);
    keys->addWidget(sealedTitle, row, 0, Qt::AlignTop);
    keys->addWidget(sealed, row, 1, Qt::AlignTop);
    layout->addLayout(keys);
    layout->addSpacing(fontMetrics().height());

    layout->addWidget(Heading(QStringLiteral("About Talvex Aide"), 1.0, this));
    layout->addWidget(Text(description, this));
    // The version as the main window's title gives it, then in full.
    layout->addWidget(Text(QStringLiteral("Version %1 (%2)").arg(ProgramShortVersion(), ProgramVersion()), this));
    layout->addWidget(Text(QStringLiteral("Licence: ") + QString::fromLatin1(kProgramLicence), this));
    layout->addWidget(LicenceArea(this));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // It opens on Close, as Enter closes it; Tab reaches the licence.
    buttons->button(QDialogButtonBox::Close)->setFocus();
    ShowButtonFocus(this);
}

} // namespace talvex::app
