#pragma once

#include <QPoint>
#include <QStringList>
#include <optional>
#include <vector>

namespace ledger {

// One registered total: x the date as a calendar year with fraction (months as twelfths,
// days as 365ths), y the total in ten thousands of yen.
struct TrendPoint {
    double x = 0;
    double y = 0;
};
TrendPoint trendPoint(const QString& historyLine);

struct TrendLabel {
    QPoint at;  // twips, top left of the text
    QString text;
    bool operator==(const TrendLabel&) const = default;
};

struct TrendLine {
    QPoint from, to;  // twips
    bool operator==(const TrendLine&) const = default;
};

// The line graph of the history: axes spanning at least three years and three million yen,
// years along the bottom, values every 100 × step ten thousand yen.
struct TrendGraph {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double xs = 0;                                    // units per year
    double ys = 0;                                    // units per ten thousand yen
    double step = 0;                                  // label step factor
    std::vector<QPoint> points;                       // twips, in file order
    std::vector<TrendLabel> yearLabels, valueLabels;  // value labels from the lowest up
    TrendLabel unitLabel;                             // "万円", beside the value labels
    std::vector<TrendLine> verticalGrid, horizontalGrid;
};

// Nothing when the history holds no line.
std::optional<TrendGraph> trendGraph(const QStringList& historyLines);

}  // namespace ledger
