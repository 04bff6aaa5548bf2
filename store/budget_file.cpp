#include "store/budget_file.h"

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

QString budgetFileText(const QStringList& names, const QString& budgets) {
    const QStringList typed = splitLines(budgets);
    QStringList lines;
    for (qsizetype k = 0; k < names.size(); ++k) lines.append(names[k] + u',' + typed.value(k));
    return joinLines(lines);
}

}  // namespace store
