#pragma once

#include <QRect>
#include <set>

#include "ledger/reports/history_graph.h"

namespace ledger {

// The default range of the balance history: the 24 months up to the current one.
struct HistoryRange {
    text::MonthKey first;
    text::MonthKey last;
};
HistoryRange defaultHistoryRange(const text::MonthKey& current);

// What the balance history window shows for its two month boxes (yymm) and the accounts
// chosen by number: the accounts of the range for its list, and the graph with the
// registered grand totals beside it; or a message alone.
struct HistoryView {
    QString message;
    std::vector<HistoryAccount> accounts;
    std::optional<HistoryGraph> graph;
};
HistoryView historyView(const store::DataDir& dir, const QString& first, const QString& last,
                        const std::set<int>& chosenAccounts, const QRect& frame);

}  // namespace ledger
