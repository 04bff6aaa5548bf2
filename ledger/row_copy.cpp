/*
 * Takes a grid row apart into the entry form's fields and looks its code up among the category
 * names just read.
 */
#include "ledger/row_copy.h"

#include "store/category_code.h"
#include "store/category_file.h"
#include "text/number.h"

namespace ledger {

namespace {

QString cell(const QStringList& cells, int column) {
    return column < cells.size() ? cells[column] : QString();
}

}  // namespace

RowCopy copyRow(const store::DataDir& dir, const QStringList& cells) {
    RowCopy copy;
    if (cell(cells, 2).isEmpty()) return copy;
    const auto lines = store::readCategoryLines(dir);
    if (!lines) {
        copy.outcome = RowCopy::NoCategoryFile;
        return copy;
    }
    copy.outcome = RowCopy::Copied;
    copy.categoryNames = store::categoryNames(*lines);
    const QString dayAndItem = cell(cells, 0);
    // The cell starts with two characters of day, then the item: "05rice" gives "05" and "rice".
    copy.day = dayAndItem.left(2);
    copy.item = store::category::itemWithoutOtherAccount(dayAndItem.mid(2));
    copy.code = cell(cells, 2);
    // Codes count from 1 and places from 0, so code "3" gives place 2; a code beyond the names
    // gives -1, though its text is still copied.
    const int place = static_cast<int>(text::valueOf(copy.code)) - 1;
    copy.categoryIndex = place >= 0 && place < copy.categoryNames.size() ? place : -1;
    copy.price = text::plainNumber(text::valueOf(cell(cells, 1)) + text::valueOf(cell(cells, 3)));
    return copy;
}

}  // namespace ledger
