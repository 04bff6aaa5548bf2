/*
 * Builds the grid rows of one account's month. The shared load() reads the file, runs the balance
 * over the entries from first to last and asks the caller's makeRow for the cells of each shown
 * entry. The order is reversed only afterwards, since each balance depends on the entries before
 * it.
 */
#include "ledger/ledger_view.h"

#include <algorithm>

#include "store/entry_reader.h"
#include "text/number.h"

namespace ledger {

namespace {

template <typename MakeRow>
LedgerView load(const store::DataDir& dir, const QString& account, const text::MonthKey& month,
                MakeRow makeRow) {
    LedgerView view;
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    view.exists = read.exists;
    view.readable = read.readable;
    // An unreadable file shows the same row as a missing one; exists and readable tell the two
    // apart.
    if (!read.exists || !read.readable) {
        view.rows.push_back(missingMonthRow());
        return view;
    }
    const std::vector<store::Entry> entries = store::decodedEntries(read.bytes);
    const qsizetype count = static_cast<qsizetype>(entries.size());
    // With 100003 entries this is 3, and the three earliest get no row.
    view.hiddenRows = std::max<qsizetype>(0, count - kMostShownRows);
    view.rows.reserve(size_t(count - view.hiddenRows));
    double balance = 0;
    for (qsizetype i = 0; i < count; ++i) {
        // Hidden entries are added too, otherwise the first shown balance and the closing one
        // would lack them.
        balance += entries[size_t(i)].signedAmount();
        if (i >= view.hiddenRows) view.rows.push_back(makeRow(entries[size_t(i)], balance));
    }
    std::reverse(view.rows.begin(), view.rows.end());  // the latest line on top
    view.closing = balance;
    return view;
}

}  // namespace

LedgerView loadLedger(const store::DataDir& dir, const QString& account,
                      const text::MonthKey& month) {
    return load(dir, account, month, [](const store::Entry& entry, double balance) {
        const bool income = entry.isIncome();
        return QStringList{entry.head.mid(2), income ? QString() : entry.amount, entry.code,
                           income ? entry.amount : QString(), text::numberToText(balance)};
    });
}

QString hiddenRowsMessage(const LedgerView& view) {
    // The total in the message is the limit plus the hidden rows, which holds only when rows are
    // hidden.
    if (view.hiddenRows == 0) return {};
    return QStringLiteral("行が多すぎるため、最新の%1行だけを表示しています（全%2行）")
        .arg(kMostShownRows)
        .arg(kMostShownRows + view.hiddenRows);
}

QStringList missingMonthRow() {
    return {QStringLiteral("dataなし"), QStringLiteral(" "), {}, {}, {}};
}

QStringList ledgerHeader() {
    return {QStringLiteral("日 品目"), QStringLiteral("  支 出"), QStringLiteral("  項 目"),
            QStringLiteral("  収 入"), QStringLiteral("  残 高")};
}

}  // namespace ledger
