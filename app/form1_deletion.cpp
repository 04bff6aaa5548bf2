#include "app/form1.h"

#include <QLabel>

#include "ledger/change/change_names.h"
#include "ledger/deletion.h"
#include "ledger/sort.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"
#include "ui/long_command.h"

namespace app {

void Form1::deleteSelectedEntry() {
    const int row = Grid1->currentGridRow();
    const ui::LongChangeWait wait;
    const ledger::Deletion done =
        session_.history.record(ledger::deletionName(shownMonth(), gridRow(row)), [&] {
            return ledger::deleteRow(session_.book(), {currentAccount(), shownMonth(), row});
        });
    Label12->setText(done.message);
    if (!done.printed.isEmpty()) printMessage(done.printed);
    if (done.beep) ui::beep();
    ledgerReload();
}

void Form1::sortByDate() {
    const QString account = currentAccount();
    if (account.isEmpty()) return;
    const ledger::SortResult sorted = session_.history.record(
        ledger::sortName(Combo2->currentText(), shownMonth()),
        [&] { return ledger::sortMonth(session_.dir, account, shownMonth()); });
    if (!sorted.printed.isEmpty()) printMessage(sorted.printed);
    showOutcome(sorted.status);
    if (sorted.sorted) ledgerReload();
}

}  // namespace app
