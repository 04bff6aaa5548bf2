/*
 * Deletes the selected ledger row or sorts the shown month by date. Both run as named commands on
 * the session's history and report in Label12; a deletion always reloads the ledger, a sort only
 * when it reports having sorted.
 */
#include "app/form1.h"

#include <QLabel>

#include "ledger/change/change_names.h"
#include "ledger/deletion.h"
#include "ledger/sort.h"
#include "ui/book_command.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

namespace app {

void Form1::deleteSelectedEntry() {
    const int row = Grid1->currentGridRow();
    // The name is built from the row's text before the deletion runs, while the grid still shows
    // that row.
    const ledger::Deletion done = ui::runBookCommand(
        session_.history, session_.dir, ledger::deletionName(shownMonth(), gridRow(row)), [&] {
            return ledger::deleteRow(
                session_.book(), {.account = currentAccount(), .month = shownMonth(), .row = row});
        });
    ui::showOutcome(Label12, done.message, done.beep);
    if (!done.printed.isEmpty()) printMessage(done.printed);
    ledgerReload();
}

void Form1::sortByDate() {
    const QString account = currentAccount();
    if (account.isEmpty()) return;
    const ledger::SortResult sorted = ui::runBookCommand(
        session_.history, session_.dir, ledger::sortName(Combo2->currentText(), shownMonth()),
        [&] { return ledger::sortMonth(session_.dir, account, shownMonth()); });
    if (!sorted.printed.isEmpty()) printMessage(sorted.printed);
    ui::showOutcome(Label12, sorted.status);
    if (sorted.sorted) ledgerReload();
}

}  // namespace app
