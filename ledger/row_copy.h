#pragma once

#include <QStringList>

#include "store/data_dir.h"

namespace ledger {

// A grid row copied back into the entry form.
struct RowCopy {
    enum Outcome { NotAnEntry, NoCategoryFile, Copied } outcome = NotAnEntry;
    QStringList categoryNames;
    int categoryIndex = -1;  // the code's place in the names, -1 when it has none
    QString day;
    QString item;  // without a transfer's other account
    QString code;
    QString price;  // the amount, expense or income, without a leading blank
};

// A row without a category code (the row of a missing month) is not an entry.
RowCopy copyRow(const store::DataDir& dir, const QStringList& cells);

}  // namespace ledger
