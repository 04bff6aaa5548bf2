/*
 * Reads and writes the budget list, one budget per category, matched by position and not by name.
 * The two readers differ on commas: for "a,1,000" readBudgets gives "1,000", while
 * readBudgetRecords gives "1" and takes "000" as the next record's name.
 */
#include "store/budget_file.h"

#include "store/fields.h"
#include "store/text_file.h"

namespace store {

QString budgetFilePath(const DataDir& dir) {
    return dir.path(QStringLiteral("yosan.d20"));
}

std::optional<QStringList> readBudgets(const DataDir& dir) {
    const auto lines = readLines(*dir.fs, budgetFilePath(dir));
    if (!lines) return std::nullopt;
    QStringList budgets;
    for (const QString& line : *lines) budgets.append(line.section(u',', 1));
    return budgets;
}

std::optional<QStringList> readBudgetRecords(const DataDir& dir) {
    const auto content = readText(*dir.fs, budgetFilePath(dir));
    if (!content) return std::nullopt;
    QStringList budgets;
    FieldReader reader(*content);
    while (!reader.atEnd(true)) {
        reader.nextView();  // the name, for the reader's eye only
        // Checked without skipping line ends, so a text that stops right after a name still adds
        // an empty budget and the positions hold.
        budgets.append(reader.atEnd(false) ? QString() : reader.nextView().toString());
    }
    return budgets;
}

QString budgetFileText(const QStringList& names, const QString& budgets) {
    const QStringList typed = splitLines(budgets);
    QStringList lines;
    for (qsizetype k = 0; k < names.size(); ++k) lines.append(names[k] + u',' + typed.value(k));
    return joinLines(lines);
}

}  // namespace store
