#include <QLabel>

#include "app/form1.h"
#include "ledger/deletion.h"
#include "ledger/sort.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

namespace app {

QStringList Form1::gridRow(int row) const {
    QStringList cells;
    for (int column = 0; column < Grid1->columnCount(); ++column)
        cells.append(Grid1->text(row, column));
    return cells;
}

void Form1::deleteSelectedEntry() {
    const int row = Grid1->currentGridRow();
    const ledger::Deletion done = ledger::deleteEntry(
        session_.book(),
        {currentAccount(), Combo2->currentText(), shownMonth(), row, gridRow(row)});
    if (!done.message.isEmpty()) Label12->setText(done.message);
    if (!done.printed.isEmpty()) printMessage(done.printed);
    if (done.beep) ui::beep();
    ledgerReload();
}

void Form1::sortByDate() {
    const QString account = currentAccount();
    if (account.isEmpty()) return;
    const ledger::SortResult sorted = ledger::sortMonth(session_.dir, account, shownMonth());
    if (!sorted.printed.isEmpty()) printMessage(sorted.printed);
    showStatus(sorted.status);
    if (sorted.sorted) ledgerReload();
}

}  // namespace app
