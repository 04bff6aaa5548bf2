#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ledger/import/statement_format.h"

namespace ledger {

// The kinds of statement files the import knows by their header or their rows.
enum class StatementKind {
    Card,        // one amount of spending; a refund is negative or in a section of cancellations
    BankInOut,   // money out and money in in columns of their own
    BankSigned,  // one signed amount, + is money in
    AppFlagged,  // a household app's signed amount with flags: counted, transfer
    AppMethod,  // a household app's 収入/支出/振替 with 方法 and the accounts money left and
                // entered
    BookExport,  // the book's own export: account, category, item, 支出, 収入, 相手口座
    Columns,     // columns named by the options
};

// The kind's name in the import's report.
QString kindName(StatementKind kind);

// Where a statement keeps what an entry needs, columns counted from 0; -1: not there.
struct StatementLayout {
    StatementKind kind = StatementKind::Card;
    int headerRow = -1;  // the header's index in the rows; rows up to it are no entries
    int date = -1;
    int item = -1;
    int shop = -1;  // the item where `item` is empty
    int amount = -1;
    int out = -1;
    int in = -1;
    int transferAmount = -1;
    int category = -1;
    int subcategory = -1;
    int account = -1;
    int fromAccount = -1;
    int toAccount = -1;
    int otherAccount = -1;  // a transfer's other account
    int counted = -1;
    int transferFlag = -1;
    int method = -1;
};

// The columns options name, counted from 1 as the command line does.
struct ColumnOptions {
    int dateColumn = 0;
    int itemColumn = 0;
    int amountColumn = 0;
    int categoryColumn = 0;
    bool skipHeader = false;

    bool given() const { return dateColumn != 0 || itemColumn != 0 || amountColumn != 0; }
};

// The layout from the first header line that names a date and an amount, or from the shape
// of the rows where none does; nothing when neither tells.
std::optional<StatementLayout> recogniseLayout(const std::vector<CsvRow>& rows, const QDate& today);

// The layout the options name; nothing when a column is not counted from 1.
std::optional<StatementLayout> layoutOfColumns(const ColumnOptions& options);

}  // namespace ledger
