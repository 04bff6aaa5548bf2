/*
 * Copies a clicked grid row into the entry fields: the row's cell texts go to the ledger code,
 * whose outcome decides how much is filled in. Deleting a row runs the same copy first and goes on
 * only if it reports an entry.
 */
#include "app/form1.h"

#include <QLineEdit>

#include "ledger/row_copy.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"

namespace app {

QStringList Form1::gridRow(int row) const {
    QStringList cells;
    for (int column = 0; column < Grid1->columnCount(); ++column)
        cells.append(Grid1->text(row, column));
    return cells;
}

bool Form1::copyRow(int row) {
    const ledger::RowCopy copy = ledger::copyRow(session_.dir, gridRow(row));
    if (copy.outcome == ledger::RowCopy::NotAnEntry) return false;
    Combo1->clear();
    if (copy.outcome == ledger::RowCopy::NoCategoryFile) {
        printMessage(QStringLiteral("menuna.datがありません"));
        // Still counts as an entry: Combo1 is left empty and the other fields keep their text.
        return true;
    }
    Combo1->addItems(copy.categoryNames);
    nichi->setText(copy.day);
    Text4->setText(copy.item);
    Text3->setText(copy.code);
    Combo1->setCurrentIndex(copy.categoryIndex);
    Text2->setText(copy.price);
    return true;
}

// The row of a missing month is no entry: neither click changes anything for it.
void Form1::deleteRow(int row) {
    if (copyRow(row)) deleteSelectedEntry();
}

}  // namespace app
