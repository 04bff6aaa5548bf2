#pragma once

#include <QRect>
#include <vector>

#include "ledger/reports/category_report.h"
#include "ledger/reports/history_graph.h"
#include "ledger/reports/year_table.h"

namespace ledger {

// One row of a year's table as twelve bars within an area (twips), with the month's budget
// as a line across them when the row has one, the months under the bars and the largest
// amount beside the top.
struct YearChart {
    std::vector<GraphBox> bars;
    std::vector<GraphLine> lines;  // the zero line, then the budget
    std::vector<GraphText> labels;
};

YearChart yearChart(const YearRow& row, const QRect& area);

}  // namespace ledger
