/*
 * Exports the book's entries as CSV in two stages: entryCsvLines gathers the lines in memory, and
 * exportEntryCsv hands them to writeCsvFile only when that succeeded. The month files are listed
 * once, put in order by filesInOrder and read one after another, each entry becoming a line
 * through entryLine. A failure ends the run with its message in the status, but lines gathered
 * before it can remain in the result, so callers must look at the status first.
 */
#include "ledger/reports/entry_export.h"

#include <algorithm>

#include "ledger/reports/book_months.h"
#include "ledger/reports/category_totals.h"
#include "ledger/reports/csv_text.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

bool before(const text::MonthKey& a, const text::MonthKey& b) {
    return text::calendarMonth(a) < text::calendarMonth(b);
}

struct AccountFile {
    text::MonthKey month;
    int account = 0;
};

// The month files in the order the lines follow them, within the span when there is one.
std::vector<AccountFile> filesInOrder(const MonthsByAccount& months,
                                      const std::optional<MonthSpan>& span) {
    // Files are gathered account by account, and the stable sort by month keeps that order within
    // a month. With May and June for account 0 and May for account 1, the result is May 0, May 1,
    // June 0. Both ends of the span are included.
    std::vector<AccountFile> files;
    for (const auto& [account, list] : months)
        for (const text::MonthKey& month : list)
            if (!span || (!before(month, span->first) && !before(span->last, month)))
                files.push_back({month, account});
    std::stable_sort(files.begin(), files.end(), [](const AccountFile& a, const AccountFile& b) {
        return before(a.month, b.month);
    });
    return files;
}

struct Names {
    QStringList categories;
    std::optional<QStringList> accounts;
};

QString categoryNameOf(const Names& names, const store::Entry& entry) {
    const auto code = categoryCodeOf(entry);
    // A code beyond the names in the category file falls back to its own text too, which keeps the
    // index below in range.
    if (!code || *code > names.categories.size()) return entry.code.trimmed();
    return names.categories[*code - 1];
}

QString entryLine(const Names& names, const AccountFile& file, const store::Entry& entry) {
    // Characters 2 and 3 of the head give the day, and the rest from 4 on is the item. mid() gives
    // an empty string where the head is too short.
    const QString date = QStringLiteral("%1-%2-%3")
                             .arg(text::calendarYear(file.month.year))
                             .arg(file.month.month, entry.head.mid(2, 2));
    QString item = entry.head.mid(4);
    QString other;
    const auto code = categoryCodeOf(entry);
    if (code && store::category::isTransfer(*code)) {
        // Where the head cannot be split, the whole text stays the item and the other account's
        // column is empty.
        if (const auto split = store::category::splitTransferHead(*code, item)) {
            item = split->item;
            other = split->otherAccount;
        }
    }
    const QString amount = text::plainNumber(text::valueOf(entry.amount));
    const bool income = entry.isIncome();
    return csvLine({date, reportedAccountName(names.accounts, file.account),
                    categoryNameOf(names, entry), item, income ? QString() : amount,
                    income ? amount : QString(), other});
}

}  // namespace

// The order must match that of the fields entryLine passes to csvLine.
QStringList entryCsvHeadings() {
    return {QStringLiteral("日付"),    QStringLiteral("口座"), QStringLiteral("項目"),
            QStringLiteral("品目"),    QStringLiteral("支出"), QStringLiteral("収入"),
            QStringLiteral("相手口座")};
}

EntryExport entryCsvLines(const store::DataDir& dir, const std::optional<MonthSpan>& span) {
    EntryExport out;
    if (span && before(span->last, span->first)) {
        out.status = store::Status::failure(QStringLiteral("範囲指定が間違っています"));
        return out;
    }
    const auto categoryLines = store::readCategoryLines(dir);
    if (!categoryLines) {
        out.status = store::Status::failure(store::unreadableMessage(store::categoryFilePath(dir)));
        return out;
    }
    const auto months = monthsWithFiles(dir);
    if (!months) {
        out.status = store::Status::failure(unlistedMessage(dir));
        return out;
    }
    // A failed read of the account names does not stop the export: the empty optional goes on to
    // reportedAccountName.
    const Names names{store::categoryNames(*categoryLines), store::readAccountNames(dir)};
    out.lines.append(csvLine(entryCsvHeadings()));
    for (const AccountFile& file : filesInOrder(*months, span)) {
        const QString code = store::accountCode(file.account);
        const store::MonthRead read = store::readMonthFile(dir, code, file.month);
        if (!read.readable) {
            out.status = store::Status::failure(
                store::unreadableMessage(store::monthFilePath(dir, code, file.month)));
            return out;
        }
        // Only the carry-over line, whose amount the chain sets, ends its head with 繰越.
        for (const store::Entry& entry :
             store::decodedEntries(read.bytes, store::CutRecord::dropped)) {
            if (entry.isCarryOver()) continue;
            out.lines.append(entryLine(names, file, entry));
            ++out.entries;
        }
    }
    return out;
}

EntryExport exportEntryCsv(const store::DataDir& dir, const std::optional<MonthSpan>& span,
                           const QString& path, CsvEncoding encoding) {
    EntryExport exported = entryCsvLines(dir, span);
    if (exported.status) exported.status = writeCsvFile(*dir.fs, path, exported.lines, encoding);
    return exported;
}

}  // namespace ledger
