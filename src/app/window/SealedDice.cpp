// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Talvex Aide developers
#include "window/SealedDice.h"

#include "controls/ActionGuard.h"
#include "controls/TextOf.h"
#include "core/dice/NewPhrase.h"
#include "core/dice/PhraseSeed.h"
#include "tabs/SessionControls.h"
#include "window/RecordCheckDialog.h"
#include "window/ShowInFront.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QRandomGenerator>

#include <utility>

namespace talvex::app {

// Puts the sealed-dice work behind four menu actions, each run through RunGuarded so that an error
// ends that action only. Sealing restarts the session through controls_ and then calls sealed_,
// which lets the window redraw; the record copied later comes from that same session. Drawing a
// phrase and checking a record leave the session alone.
SealedDice::SealedDice(QWidget* window, tabs::SessionControls& controls, std::function<void()> sealed)
    : QObject(window),
      window_(window),
      controls_(controls),
      sealed_(std::move(sealed)),
      seal_(new QAction(QStringLiteral("Seal Dice with a Phrase\u2026"), this)),
      newPhrase_(new QAction(QStringLiteral("New Phrase"), this)),
      copyRecord_(new QAction(QStringLiteral("Copy Record"), this)),
      checkRecord_(new QAction(QStringLiteral("Check a Record\u2026"), this))
{
    connect(seal_, &QAction::triggered, this, [this] { RunGuarded(window_, [this] { seal(); }); });
    connect(newPhrase_, &QAction::triggered, this, [this] { RunGuarded(window_, [this] { newPhrase(); }); });
    connect(copyRecord_, &QAction::triggered, this, [this] {
        RunGuarded(window_, [this] { QApplication::clipboard()->setText(TextOf(controls_.record())); });
    });
    connect(checkRecord_, &QAction::triggered, this, [this] { RunGuarded(window_, [this] { checkRecord(); }); });
    copyRecord_->setEnabled(false); // until the dice are sealed
}

// Cancelling or a refused phrase returns early, before the record action is enabled and before
// sealed_ runs. The separator passed on is "," only where the locale uses it; a locale with any
// other sign gets ".".
void SealedDice::seal()
{
    QInputDialog ask(window_);
    ask.setObjectName(QStringLiteral("fSealDice"));
    ask.setWindowTitle(QStringLiteral("Seal Dice with a Phrase"));
    ask.setLabelText(QStringLiteral("Your opponent's phrase. The game starts again: every tab as at start-up,\n"
                                    "the dice seeded by the phrase and counted from zero."));
    ask.setTextValue(TextOf(controls_.sealedBy()));
    if (ask.exec() != QDialog::Accepted)
        return;
    // The record reads numbers as the player writes them now; the rules read
    // only "." and ",".
    const std::string separator = QLocale().decimalPoint() == QLatin1String(",") ? "," : ".";
    try {
        controls_.seal(ask.textValue().toStdString(), separator);
    } catch (const PhraseRefused& refused) {
        ShowErrorBox(window_, TextOf(refused.message())); // the dice stay as they were
        return;
    }
    // Reached only when controls_.seal() has not thrown. Nothing disables the action again, so a
    // later refused phrase leaves it enabled for the game already sealed.
    copyRecord_->setEnabled(true);
    // Must follow controls_.seal(): the window's callback shows the pages again and reads
    // sealedBy() for its title.
    sealed_();
}

void SealedDice::newPhrase()
{
    // The phrase is drawn from the system's random source, not from the session's dice, so asking
    // for one does not disturb the rolls to come.
    const std::string phrase = NewPhrase([] { return QRandomGenerator::system()->generate(); });
    // Copied before the box opens, since exec() waits for the player and the text already says the
    // phrase is on the clipboard.
    QApplication::clipboard()->setText(TextOf(phrase));
    QMessageBox box(QMessageBox::Information, QStringLiteral("New Phrase"),
                    TextOf(phrase)
                        + QStringLiteral("\n\nIt is on the clipboard: send it to your opponent, who seals "
                                         "their dice with it (Seal Dice with a Phrase\u2026) before "
                                         "rolling, and sends you the record."),
                    QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("fNewPhrase"));
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

void SealedDice::checkRecord()
{
    // Closing the dialog only hides it, so opening it again brings back the same one with its
    // pasted record and verdict. window_ owns it as its parent.
    ShowInFront(checkDialog_, [this] { return new RecordCheckDialog(window_); });
}

} // namespace talvex::app
