/*
 * Compares the balance the book has for an account with the one the user types, and has the
 * difference booked. The position in Combo1 is the account number, with cash at 0.
 * showBookBalance() keeps Label2 in step with the chosen account, and adjust() checks the input,
 * books through runBookCommand() and refreshes that label.
 */
#include "settings/zanchosei.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/editors/balance_adjustment.h"
#include "ledger/editors/opening_balance.h"
#include "store/account_file.h"
#include "text/clock.h"
#include "text/number.h"
#include "ui/beep.h"
#include "ui/book_command.h"
#include "ui/close_keys.h"
#include "ui/combo_selection.h"
#include "ui/controls.h"

namespace settings {

Zanchosei::Zanchosei(app::Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Zanchosei"));
    setWindowTitle(QStringLiteral("残高の調整"));
    ui::closeWithKeys(this);
    ui::placeWindowTwips(this, 3000, 1800, 5400, 2760);
    ui::label(this, "Label3", QStringLiteral("口座"), 240, 240, 1200, 255);
    Combo1 = ui::make<QComboBox>(this, "Combo1", 1560, 180, 2400, 375);
    Label2 = ui::label(this, "Label2", {}, 1560, 660, 3600, 255);
    ui::label(this, "Label4", QStringLiteral("今日の残高"), 240, 1080, 1200, 255);
    Text1 = ui::make<QLineEdit>(this, "Text1", 1560, 1020, 2400, 375);
    Command1 = ui::button(this, "Command1", QStringLiteral("記入"), 2760, 1620, 1095, 495);
    Command2 = ui::button(this, "Command2", QStringLiteral("閉じる"), 4020, 1620, 1095, 495);
    Label1 = ui::label(this, "Label1", {}, 240, 2220, 4920, 375);
    Combo1->addItems(
        store::readAccountBoxEntries(session_.dir).value_or(QStringList{store::cashName()}));
    // Called by hand because filling the box above selects its first entry before the signal is
    // connected.
    showBookBalance();
    connect(Combo1, &QComboBox::currentIndexChanged, this, &Zanchosei::showBookBalance);
    connect(Command1, &QPushButton::clicked, this, &Zanchosei::adjust);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

// Asks for the balance of the present month each time, so it also serves to show the new figure
// after an adjustment. A balance that cannot be read is said to be unreadable instead of shown as
// 0.
void Zanchosei::showBookBalance() {
    const auto balance = ledger::presentBalance(session_.book(), Combo1->currentIndex(),
                                                text::monthOfDate(text::clock().today()));
    Label2->setText(QStringLiteral("帳簿の残高 ") +
                    (balance ? text::plainNumber(*balance) : QStringLiteral("（読めません）")));
}

void Zanchosei::adjust() {
    const int account = ui::selectedPosition(Combo1);
    // Nothing typed would read as a balance of 0.
    const ledger::TypedBalance real =
        Text1->text().trimmed().isEmpty()
            ? ledger::TypedBalance{{}, QStringLiteral("今日の残高を入力してください")}
            : ledger::readTypedBalance(Text1->text());
    // If both inputs are wrong, the typed balance is reported first; the account is named only
    // once the balance is readable. Past this point real.value may be dereferenced.
    if (account < 0 || !real.value) {
        Label1->setText(real.value ? QStringLiteral("口座を選んでください") : real.problem);
        ui::beep();
        return;
    }
    const ledger::Adjustment done = ui::runBookCommand(
        session_.history, session_.dir, ledger::adjustmentName(Combo1->currentText()), [&] {
            return ledger::adjustBalance(session_.book(), text::clock().today(), account,
                                         *real.value);
        });
    if (!done.status) {
        Label1->setText(done.status.message);
        ui::beep();
        return;
    }
    Label1->setText(ledger::adjustmentMessage(done, *real.value));
    showBookBalance();
    // If the book has 12000 and 12000 is typed, the difference is 0 and the ledger need not be
    // read again; typing 11500 emits the signal.
    if (done.difference != 0) emit adjusted();
}

}  // namespace settings
