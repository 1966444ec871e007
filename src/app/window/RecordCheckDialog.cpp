// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/RecordCheckDialog.h"

#include "controls/FocusFrame.h"
#include "controls/TextOf.h"
#include "tabs/RecordCheck.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvex::app {

// Builds a dialog that takes a pasted dice record and shows what the checker makes of it. The two
// text boxes are its only state: check() reads record_, hands the text to tabs::CheckRecord and
// writes the answer to verdict_. It touches neither the session nor its dice, so a check can be
// run at any point in a game.
RecordCheckDialog::RecordCheckDialog(QWidget* mainWindow)
    : QDialog(mainWindow), record_(new QPlainTextEdit(this)), verdict_(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("fCheckRecord"));
    setWindowTitle(QStringLiteral("Check a Record"));
    auto* layout = new QVBoxLayout(this);

    auto* caption = new QLabel(QStringLiteral("&Paste the record:"), this);
    caption->setBuddy(record_);
    layout->addWidget(caption);
    record_->setObjectName(QStringLiteral("memoRecord"));
    // Tab moves on to the verdict and the buttons instead of typing a tab character into the
    // record.
    record_->setTabChangesFocus(true);
    record_->setLineWrapMode(QPlainTextEdit::NoWrap);
    record_->setMinimumSize(fontMetrics().averageCharWidth() * 60, fontMetrics().height() * 14);
    layout->addWidget(record_);

    // The verdict, and where a record differs both texts, scroll within a
    // few lines rather than growing the dialog past the screen.
    verdict_->setObjectName(QStringLiteral("memoVerdict"));
    verdict_->setReadOnly(true);
    verdict_->setTabChangesFocus(true);
    verdict_->setFixedHeight(fontMetrics().height() * 9);
    verdict_->setAccessibleName(QStringLiteral("Verdict"));
    layout->addWidget(verdict_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // An ActionRole button makes the box emit neither accepted nor rejected, so checking leaves
    // the dialog open for another record; only Close reaches reject().
    QPushButton* check = buttons->addButton(QStringLiteral("C&heck"), QDialogButtonBox::ActionRole);
    check->setObjectName(QStringLiteral("bCheckRecord"));
    check->setDefault(true);
    connect(check, &QPushButton::clicked, this, &RecordCheckDialog::check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowButtonFocus(this);
}

// Each check replaces the last verdict whole. The expected and recorded texts are added only for
// Differs; for the other verdicts the message stands alone.
void RecordCheckDialog::check()
{
    const tabs::RecordCheck checked = tabs::CheckRecord(record_->toPlainText().toStdString());
    QString verdict = TextOf(checked.message);
    if (checked.verdict == tabs::RecordVerdict::Differs)
        verdict += QStringLiteral("\n\nThe dice give:\n") + TextOf(checked.expected)
                   + QStringLiteral("\n\nThe record says:\n") + TextOf(checked.recorded);
    verdict_->setPlainText(verdict);
}

} // namespace talvex::app
