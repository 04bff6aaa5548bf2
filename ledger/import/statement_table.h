#pragma once

#include <QStringList>
#include <vector>

#include "ledger/import/statement_import.h"
#include "store/data_dir.h"

namespace ledger {

// The columns of the preview the window and the command line show of a plan.
QStringList statementTableHeader();

// One row of cells per row of the plan: line, date, item, category, out, in, account, and
// why it is not booked or how its text was changed.
std::vector<QStringList> statementTable(const store::DataDir& dir, const StatementPlan& plan);

// The cells of one row; `categories` and `accounts` as the book's lists name them.
QStringList statementTableRow(const PlannedRow& row, const QStringList& categories,
                              const QStringList& accounts);

}  // namespace ledger
