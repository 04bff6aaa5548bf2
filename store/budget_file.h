#pragma once

#include <QStringList>
#include <optional>

#include "store/data_dir.h"

namespace store {

// "yosan.d20": line k is category k's name, a comma and its budget as typed.
QString budgetFilePath(const DataDir& dir);

// The budget of each line: the text after its first comma.
std::optional<QStringList> readBudgets(const DataDir& dir);

// The budget of each record, a record being a name field and a budget field by the month
// file reading rules.
std::optional<QStringList> readBudgetRecords(const DataDir& dir);

// One line per name: the name, a comma and the budget typed on the same line of `budgets`.
// The text left when the lines run out is the last budget; the names after it get none.
QString budgetFileText(const QStringList& names, const QString& budgets);

}  // namespace store
