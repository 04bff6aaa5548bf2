#include "ledger/reports/trend_graph.h"

#include <algorithm>
#include <cmath>

#include "text/month.h"
#include "text/number.h"

namespace ledger {

namespace {

// Drawing units of 12 twips; the grid frame spans 600 to 7200 across and 600 to 4440 down.
constexpr double kUnit = 12;
constexpr int kFrameLeft = 600, kFrameRight = 7200, kFrameTop = 600, kFrameBottom = 4440;
constexpr double kMinimumYears = 3;
constexpr double kMinimumSpan = 300;  // ten thousands of yen
constexpr int kUnitBelowLabel = 240;  // twips: a line of the window's text

// The total is the value of the text after the mark: a price such as 98*1.08 gives totals
// with a decimal part.
double totalAfterYenMark(const QString& line) {
    const qsizetype mark = line.indexOf(u'\\');
    return mark < 0 ? 0 : text::valueOf(QStringView(line).sliced(mark + 1));
}

// Bounds the value labels even when a huge total leaves the step below the doubles' spacing.
constexpr int kMostValueLabels = 1000;

struct Scale {
    double xmin, xs, ymin, ys;
    QPoint at(double x, double y) const {
        return {static_cast<int>(std::lround(kUnit * (80 + (x - xmin) * xs))),
                static_cast<int>(std::lround(kUnit * (350 - (y - ymin) * ys)))};
    }
};

}  // namespace

TrendPoint trendPoint(const QString& line) {
    // A two-digit year below 90 lies in the 2000s, so that a history runs on over 99 to 00.
    const double year = text::calendarYear(line.mid(0, 2));
    const double month = text::valueOf(line.mid(3, 2));
    const double day = text::valueOf(line.mid(6, 2));
    return {year + (month - 1) / 12 + (day - 1) / 365, totalAfterYenMark(line) / 10000};
}

std::optional<TrendGraph> trendGraph(const QStringList& historyLines) {
    if (historyLines.isEmpty()) return std::nullopt;
    std::vector<TrendPoint> points;
    for (const QString& line : historyLines) points.push_back(trendPoint(line));

    TrendGraph graph;
    const auto [xLow, xHigh] =
        std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.x < b.x; });
    const auto [yLow, yHigh] =
        std::minmax_element(points.begin(), points.end(), [](auto a, auto b) { return a.y < b.y; });
    graph.xmin = xLow->x;
    graph.xmax = xHigh->x;
    graph.ymin = yLow->y;
    graph.ymax = yHigh->y;

    if (graph.xmax - graph.xmin < kMinimumYears) {
        graph.xs = 160;
        graph.xmax = graph.xmin + kMinimumYears;
    } else {
        // The span itself, not rounded: a rounded-down span would put the newest point
        // beyond the frame.
        graph.xs = std::floor(500 / (graph.xmax - graph.xmin));
    }
    if (graph.ymax - graph.ymin < kMinimumSpan) {
        graph.ys = 1;
        graph.ymax = graph.ymin + kMinimumSpan;
    } else {
        // A span above three million yen still fits the frame rather than collapsing to 0.
        graph.ys = kMinimumSpan / (graph.ymax - graph.ymin);
    }
    graph.step = std::pow(10.0, std::floor(-std::log10(graph.ys)));

    const Scale scale{graph.xmin, graph.xs, graph.ymin, graph.ys};
    for (const TrendPoint& point : points) graph.points.push_back(scale.at(point.x, point.y));

    for (auto year = static_cast<long long>(std::floor(graph.xmin));
         year <= static_cast<long long>(std::floor(graph.xmax)); ++year) {
        const int gridX = scale.at(static_cast<double>(year), graph.ymin).x();
        const int labelX =
            static_cast<int>(std::lround(kUnit * (50 + (year - graph.xmin) * graph.xs) + 210));
        graph.yearLabels.push_back({{labelX, static_cast<int>(kUnit * 350 + 210)},
                                    text::numberToText(static_cast<double>(year)).right(2)});
        graph.verticalGrid.push_back({{gridX, kFrameBottom}, {gridX, kFrameTop}});
    }

    // Values stay doubles: a total beyond 64 bits must not wrap.
    const double valueStep = 100 * graph.step;
    const double start = std::trunc(std::nearbyint(graph.ymin) / 100) * 100;
    for (int n = 0; n < kMostValueLabels; ++n) {
        const double v = start + n * valueStep;
        if (v > std::floor(graph.ymax)) break;
        const double offset = v - graph.ymin;
        const int y = scale.at(graph.xmin, v).y();
        if (offset * graph.ys >= -50)
            graph.valueLabels.push_back({{120, y - 210}, text::numberToText(v)});
        if (offset >= -50) graph.horizontalGrid.push_back({{kFrameLeft, y}, {kFrameRight, y}});
    }
    // Just below the highest value label, left of the frame.
    graph.unitLabel = {
        {120,
         graph.valueLabels.empty() ? kFrameTop : graph.valueLabels.back().at.y() + kUnitBelowLabel},
        QStringLiteral("万円")};
    return graph;
}

}  // namespace ledger
