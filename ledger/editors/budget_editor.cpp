/*
 * Loads the budgets beside the category names and writes them back as one whole file, the names
 * deciding its lines. Opening tries both files even when the first is missing, so the window gets
 * whatever could be read.
 */
#include "ledger/editors/budget_editor.h"

#include "ledger/change/book_change.h"
#include "store/budget_file.h"
#include "store/category_file.h"
#include "store/text_file.h"
#include "text/width_fold.h"

namespace ledger {

BudgetOpen openBudgetEditor(const store::DataDir& dir) {
    BudgetOpen view;
    if (const auto lines = store::readCategoryLines(dir))
        view.names = store::categoryNames(*lines);
    else
        view.message = QStringLiteral("menuna.datありません");
    // Read second on purpose: its message overwrites the one about the category list when both are
    // missing.
    if (const auto budgets = store::readBudgets(dir))
        view.budgets = store::joinLines(*budgets);
    else
        view.message = QStringLiteral("予算を入力してください");
    return view;
}

EditorSave saveBudgetEditor(const store::DataDir& dir, const QStringList& names,
                            const QString& budgets) {
    // Without the category list every budget line would be lost.
    if (names.isEmpty()) return EditorSave::refused(QStringLiteral("menuna.datありません"));
    // Widths are folded over the whole text before it is matched to the names.
    return EditorSave::of(saveTextFile(dir, store::budgetFilePath(dir),
                                       store::budgetFileText(names, text::foldWidth(budgets))));
}

}  // namespace ledger
