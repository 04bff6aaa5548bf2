/*
 * Turns the two month boxes and the chosen account numbers into what the balance history window
 * shows. Both months are checked before any balance is read, and a bad month or a failed read
 * returns early with only the message set. Otherwise the accounts found fill the list and the
 * graph is drawn from the same history.
 */
#include "ledger/reports/history_view.h"

#include "ledger/month_range.h"
#include "store/grand_total_file.h"

namespace ledger {

namespace {

constexpr int kDefaultMonths = 24;

// A month box holds yymm; anything else names no month.
std::optional<text::MonthKey> boxMonth(const QString& text) {
    const text::MonthKey month{.year = text.trimmed().left(2), .month = text.trimmed().mid(2)};
    if (!checkMonth(month)) return std::nullopt;
    return month;
}

}  // namespace

HistoryRange defaultHistoryRange(const text::MonthKey& current) {
    text::MonthKey first = current;
    // Starts at 1 because the current month counts as one of the 24: from 2601 it steps down 23
    // times to 2402.
    for (int i = 1; i < kDefaultMonths; ++i) first = text::monthDown(first);
    return {first, current};
}

HistoryView historyView(const store::DataDir& dir, const QString& first, const QString& last,
                        const std::set<int>& chosenAccounts, const QRect& frame) {
    HistoryView view;
    const auto from = boxMonth(first);
    const auto to = boxMonth(last);
    if (!from || !to) {
        view.message = QStringLiteral("年月は4桁で入れてください（例: 2601）");
        return view;
    }
    const BalanceHistory history = balanceHistory(dir, *from, *to);
    if (!history.status) {
        view.message = history.status.message;
        return view;
    }
    view.accounts = history.accounts;
    // Positions in history.accounts, not account numbers; a chosen number absent from the range is
    // dropped.
    std::vector<int> chosen;
    for (size_t i = 0; i < history.accounts.size(); ++i)
        if (chosenAccounts.contains(history.accounts[i].number)) chosen.push_back(int(i));
    // Without a history of registered totals the graph is drawn all the same.
    const QStringList registered = store::readGrandTotalLines(dir).value_or(QStringList());
    view.graph = historyGraph(history, chosen, registered, frame);
    return view;
}

}  // namespace ledger
