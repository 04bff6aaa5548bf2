/*
 * Formats the rows of an import plan as text cells for the preview. statementTable reads the
 * category and account names once and passes them to statementTableRow for each row. A name that
 * cannot be found is replaced by its number, so the preview still appears when the lists cannot be
 * read.
 */
#include "ledger/import/statement_table.h"

#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "text/number.h"

namespace ledger {

namespace {

QString nameAt(const QStringList& names, int index, int offset) {
    // The offset is the number of the first name in the list. Categories count from 1, so code 3
    // is names[2]; accounts count from 0.
    const int at = index - offset;
    return at >= 0 && at < names.size() && !names[at].isEmpty() ? names[at]
                                                                : QString::number(index);
}

QString accountCell(const PlannedRow& row, const QStringList& accounts) {
    if (row.account < 0) return {};
    const QString own = nameAt(accounts, row.account, 0);
    // Without a second account the row is no transfer, and the account's own name is enough.
    if (row.other < 0) return own;
    return store::category::transferHead(row.code, own, nameAt(accounts, row.other, 0));
}

QString noteCell(const PlannedRow& row) {
    switch (row.status) {
        case PlannedRow::Status::Skipped:
            return QStringLiteral("取り込まない: ") + row.note;
        case PlannedRow::Status::AlreadyBooked:
            return QStringLiteral("取り込み済み");
        case PlannedRow::Status::Booked:
            // A booked row may still carry a note, which is returned below without a prefix.
            break;
    }
    return row.note;
}

}  // namespace

QStringList statementTableHeader() {
    return {QStringLiteral("行"),   QStringLiteral("日付"), QStringLiteral("品目"),
            QStringLiteral("項目"), QStringLiteral("支出"), QStringLiteral("収入"),
            QStringLiteral("口座"), QStringLiteral("備考")};
}

QStringList statementTableRow(const PlannedRow& row, const QStringList& categories,
                              const QStringList& accounts) {
    const bool dated = row.date.isValid();
    // Goes into the expense or the income cell by direction; a row with code 0 leaves both amounts
    // and the category blank.
    const QString amount = text::numberToText(row.amount).trimmed();
    return {QString::number(row.line),
            dated ? row.date.toString(QStringLiteral("yyyy/MM/dd")) : QString(),
            row.item,
            row.code != 0 ? nameAt(categories, row.code, 1) : QString(),
            row.code != 0 && !row.moneyIn() ? amount : QString(),
            row.code != 0 && row.moneyIn() ? amount : QString(),
            accountCell(row, accounts),
            noteCell(row)};
}

std::vector<QStringList> statementTable(const store::DataDir& dir, const StatementPlan& plan) {
    const auto lines = store::readCategoryLines(dir);
    const QStringList categories = lines ? store::categoryNames(*lines) : QStringList();
    // Without a readable account list only the cash name is known, as account 0, and other
    // accounts show as numbers.
    const QStringList accounts =
        store::readAccountBoxEntries(dir).value_or(QStringList{store::cashName()});
    std::vector<QStringList> table;
    for (const PlannedRow& row : plan.rows)
        table.push_back(statementTableRow(row, categories, accounts));
    return table;
}

}  // namespace ledger
