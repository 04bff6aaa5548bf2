/*
 * Fills the grid and the balance field for the account selected in Combo2 and the month in nen and
 * gatu. The reload takes the balance text in zandaka as input and hands back a new one, so
 * selecting an account puts that account's balance there first. With no account selected the grid
 * shows only the missing-month row. A separate path loads the same rows without touching the
 * balance.
 */
#include "app/form1.h"

#include <QLabel>
#include <QLineEdit>

#include "ledger/ledger_view.h"
#include "ledger/reload.h"
#include "store/account_file.h"
#include "text/clock.h"
#include "ui/combo_selection.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

namespace app {

QString Form1::currentAccount() const {
    const int position = ui::selectedPosition(Combo2);
    // A negative position means nothing is selected; the callers test for the empty code before
    // they read any account.
    return position < 0 ? QString() : store::accountCode(position);
}

text::MonthKey Form1::shownMonth() const {
    return {.year = nen->text(), .month = gatu->text()};
}

void Form1::ledgerReload() {
    // The balance month comes from the clock, not from the fields: with March on show in May, the
    // rows are March's and May is passed for the balance.
    showLedger(text::monthOfDate(text::clock().today()));
}

void Form1::showLedger(const text::MonthKey& balanceWrittenIn) {
    const QString account = currentAccount();
    if (account.isEmpty()) {
        Grid1->setBody({ledger::missingMonthRow()});
        return;
    }
    const ledger::Reload reload = ledger::reloadLedger(session_.dir, account, shownMonth(),
                                                       zandaka->text(), balanceWrittenIn);
    Grid1->setBody(reload.view.rows);
    zandaka->setText(reload.balanceText);
    if (const QString hidden = ledger::hiddenRowsMessage(reload.view); !hidden.isEmpty())
        Label12->setText(hidden);
    showStatus(reload.status);
}

void Form1::bookReplaced() {
    // The recorded changes belong to the files that were replaced, so they are dropped before the
    // new ones are read.
    session_.history.clear();
    const QString account = currentAccount();
    if (!account.isEmpty()) {
        const ledger::AccountBalance balance = ledger::selectAccountBalance(session_.dir, account);
        zandaka->setText(balance.text);
        showStatus(balance.status);
    }
    // Shown as the restored files hold it; the balance file stays as the snapshot had it.
    showLedger({});
}

void Form1::accountSelection() {
    const QString account = currentAccount();
    if (!account.isEmpty()) {
        const ledger::AccountBalance balance = ledger::selectAccountBalance(session_.dir, account);
        // Must come before ledgerReload, which would otherwise work on the balance of the account
        // selected before.
        zandaka->setText(balance.text);
        showStatus(balance.status);
    }
    ledgerReload();
}

void Form1::accountListDropDown() {
    refillOrReport(Combo2, store::readAccountBoxEntries(session_.dir),
                   QStringLiteral("口座名.datがありません"));
}

void Form1::refillOrReport(ui::DropDownCombo* box, const std::optional<QStringList>& entries,
                           const QString& missing) {
    // A list that is present but empty is a success; only a missing one clears the box and prints
    // the message.
    if (entries) {
        box->refill(*entries);
        return;
    }
    box->clear();
    printMessage(missing);
}

// The rows as the reload shows them, amounts under 支出 or 収入 by their code and the running
// balance, but no file is written and zandaka stays.
void Form1::showLedgerWithoutWriting() {
    const QString account = currentAccount();
    if (account.isEmpty()) {
        Grid1->setBody({ledger::missingMonthRow()});
        return;
    }
    const ledger::LedgerView listing = ledger::loadLedger(session_.dir, account, shownMonth());
    Grid1->setBody(listing.rows);
    if (const QString hidden = ledger::hiddenRowsMessage(listing); !hidden.isEmpty())
        Label12->setText(hidden);
}

}  // namespace app
