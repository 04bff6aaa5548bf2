#pragma once

#include <vector>

#include "ledger/entry.h"
#include "store/status.h"

namespace ledger {

// Where a statement keeps the fields of an entry, columns counted from 1.
struct StatementLayout {
    int dateColumn = 0;
    int itemColumn = 0;
    int amountColumn = 0;
    int categoryColumn = 0;  // 0: every row takes `category`
    QString category;        // a code or a name of the category list
    bool skipHeader = false;
};

// A row that can be booked.
struct StatementRow {
    int line = 0;
    Booking booking;
};

// A row that cannot be booked; line 0 concerns the statement as a whole.
struct StatementProblem {
    int line = 0;
    QString reason;
};

struct StatementPlan {
    std::vector<StatementRow> rows;
    std::vector<StatementProblem> problems;
};

// Every row of the statement text as an entry of the account; the rows it cannot read or
// that booking would refuse are problems, each with its reason.
StatementPlan planStatement(const store::DataDir& dir, const text::MonthKey& today,
                            const QString& text, const StatementLayout& layout, int account);

// Books every row, one after the other as registering does, or none: when one fails, every
// file the import may have changed gets its old bytes back.
store::Status importStatement(const Book& book, const text::MonthKey& today,
                              const std::vector<StatementRow>& rows);

}  // namespace ledger
