#pragma once

#include <QStringList>

#include "ledger/editors/editor_result.h"
#include "store/data_dir.h"

namespace ledger {

// The budget window: the category names, the budgets one per line each followed by CR LF,
// and the message of a missing file ("yosan.d20" taking precedence).
struct BudgetOpen {
    QStringList names;
    QString budgets;
    QString message;
};
BudgetOpen openBudgetEditor(const store::DataDir& dir);

// Writes "yosan.d20" afresh: one line per name with the budget typed on its line (full-width
// digits as ASCII ones); refused
// when there are no names, which would empty the file.
EditorSave saveBudgetEditor(const store::DataDir& dir, const QStringList& names,
                            const QString& budgets);

}  // namespace ledger
