#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>
#include <vector>

#include "ledger/reports/balance_history.h"

namespace ledger {

// The line graph of a balance history in twips: months along the bottom with the calendar
// year at each January (labels that would overlap are left out), amounts in ten thousands
// of yen up the left with the unit above them.
struct GraphLine {
    QPoint from, to;
    int color = 0;  // RGB value
    bool operator==(const GraphLine&) const = default;
};
struct GraphText {
    QPoint at;  // top left of the text
    QString text;
    bool operator==(const GraphText&) const = default;
};
struct GraphSeries {
    QString name;
    int color = 0;
    std::vector<QPoint> points;  // one per month
};
struct HistoryGraph {
    std::vector<GraphLine> grid;  // frame, value lines, year lines and month ticks
    std::vector<GraphText> yearLabels, valueLabels;
    GraphText unit;
    std::vector<GraphSeries> series;     // the total first, then each chosen account
    std::vector<QPoint> registered;      // the grand totals registered within the range
    double low = 0, high = 0, step = 0;  // ten thousands of yen
};

// `chosen` are positions in history.accounts; `grandTotalLines` the lines of "全合計.dat",
// each drawn where its date falls between the month ends. The history holds a month at least.
HistoryGraph historyGraph(const BalanceHistory& history, const std::vector<int>& chosen,
                          const QStringList& grandTotalLines, const QRect& frame);

// The colour of an account's line, by its position in the history; the total is black.
int seriesColor(int position);

// The circles of the registered grand totals.
inline constexpr int kRegisteredColor = 0x0000E0;

// Twips a year label takes with the space after it.
inline constexpr int kYearLabelWidth = 600;

}  // namespace ledger
