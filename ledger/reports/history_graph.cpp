/*
 * Computes the points, lines, colours and texts of a balance graph, and draws nothing itself.
 * historyGraph first finds the lowest and highest value over the chosen lines and the registered
 * totals and widens them to whole steps. Only then can it build the Axis, through which the
 * helpers turn months and amounts into points. Horizontal positions count months from the end of
 * the first one, so a registered total can fall between two months.
 */
#include "ledger/reports/history_graph.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ledger/reports/trend_graph.h"
#include "text/number.h"

namespace ledger {

namespace {

constexpr double kYen = 10000;  // yen per unit of the vertical axis
constexpr int kMostSteps = 6;
constexpr int kTickLength = 60;
constexpr int kGridColor = 0xC0C0C0;
constexpr int kFrameColor = 0x808080;
constexpr int kValueLabelWidth = 900;
constexpr int kTextHeight = 200;

// The smallest of 1, 2, 5 times a power of ten that divides the span into few steps.
double niceStep(double span) {
    // A flat graph has no span, and the logarithm of zero would give no usable step.
    if (!(span > 0)) return 1;
    const double raw = span / kMostSteps;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    // A span of 75 needs a step of at least 12.5, with magnitude 10: 1 * 10 is too small, so 20 is
    // taken. A span of 37 needs about 6.2, more than 5 * 1, and falls through to 10.
    for (double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= raw) return factor * magnitude;
    return 10 * magnitude;
}

struct Axis {
    QRect frame;
    int months = 1;
    double low = 0, high = 1;

    int x(double position) const {
        // A single month stands in the middle; the formula below would divide by zero.
        if (months == 1) return frame.center().x();
        return frame.left() + static_cast<int>(std::lround(
                                  position * (frame.right() - frame.left()) / (months - 1)));
    }
    // Larger values lie higher, so the distance is taken off the bottom. high must differ from
    // low, which historyGraph ensures.
    int y(double value) const {
        return frame.bottom() - static_cast<int>(std::lround(
                                    (value - low) * (frame.bottom() - frame.top()) / (high - low)));
    }
};

// Months from the end of the first month of the history to the date of a registered total.
double monthsAfterFirstEnd(const BalanceHistory& history, const TrendPoint& point) {
    const text::MonthKey& first = history.months.front();
    // For a first month of April 2020 the start is 2020.25. A date of 2020.5 then gives 0.25 * 12
    // - 1 = 2, the end of June.
    const double start =
        text::calendarYear(first.year) + (text::valueAsInt(first.month) - 1) / 12.0;
    return (point.x - start) * 12 - 1;
}

std::vector<TrendPoint> registeredWithin(const BalanceHistory& history, const QStringList& lines) {
    std::vector<TrendPoint> points;
    const double last = static_cast<double>(history.months.size()) - 1;
    for (const QString& line : lines) {
        TrendPoint point = trendPoint(line);
        point.x = monthsAfterFirstEnd(history, point);
        if (point.x >= 0 && point.x <= last) points.push_back(point);
    }
    return points;
}

std::vector<std::vector<double>> chosenValues(const BalanceHistory& history,
                                              const std::vector<int>& chosen) {
    std::vector<std::vector<double>> values(1 + chosen.size());
    for (size_t m = 0; m < history.months.size(); ++m) {
        values[0].push_back(history.totals[m] / kYen);
        for (size_t c = 0; c < chosen.size(); ++c)
            values[c + 1].push_back(history.closings[m][chosen[c]] / kYen);
    }
    return values;
}

void addYearLabels(const BalanceHistory& history, const Axis& axis, HistoryGraph& graph) {
    const int labelTop = axis.frame.bottom() + kTickLength;
    // The left edge from which a label no longer touches the one before. With Januaries at 1000,
    // 1400 and 1800, labels start at 700 and 1500; the one at 1100 is skipped, though its year
    // line is drawn.
    int freeFrom = std::numeric_limits<int>::min();
    for (size_t m = 0; m < history.months.size(); ++m) {
        const int x = axis.x(static_cast<double>(m));
        graph.grid.push_back(
            {{x, axis.frame.bottom()}, {x, axis.frame.bottom() + kTickLength}, kFrameColor});
        if (history.months[m].month != u"01") continue;
        graph.grid.push_back({{x, axis.frame.top()}, {x, axis.frame.bottom()}, kGridColor});
        const int left = x - kYearLabelWidth / 2;
        if (left < freeFrom) continue;
        graph.yearLabels.push_back(
            {{left, labelTop}, QString::number(text::calendarYear(history.months[m].year))});
        freeFrom = left + kYearLabelWidth;
    }
    // The first month names its year too where the first January leaves room.
    const text::MonthKey& first = history.months.front();
    const int left = axis.x(0) - kYearLabelWidth / 2;
    const bool room =
        graph.yearLabels.empty() || left + kYearLabelWidth <= graph.yearLabels.front().at.x();
    if (first.month != u"01" && room)
        graph.yearLabels.insert(
            graph.yearLabels.begin(),
            {{left, labelTop}, QString::number(text::calendarYear(first.year))});
}

void addValueLabels(const Axis& axis, HistoryGraph& graph) {
    const int steps = static_cast<int>(std::lround((graph.high - graph.low) / graph.step));
    for (int k = 0; k <= steps; ++k) {
        // Each value is worked out from low anew, so rounding errors do not add up; a remainder
        // close to zero is shown as 0 below.
        const double value = graph.low + k * graph.step;
        const int y = axis.y(value);
        graph.grid.push_back({{axis.frame.left(), y}, {axis.frame.right(), y}, kGridColor});
        graph.valueLabels.push_back(
            {{axis.frame.left() - kValueLabelWidth, y - kTextHeight / 2},
             text::plainNumber(std::abs(value) < graph.step / 2 ? 0 : value)});
    }
    graph.unit = {{axis.frame.left() - kValueLabelWidth, axis.frame.top() - 2 * kTextHeight},
                  QStringLiteral("（万円）")};
}

}  // namespace

int seriesColor(int position) {
    // Apart from each other and from the black total and the grey grid.
    static constexpr std::array<int, 8> kColors{0xC04000, 0x00A000, 0x0060E0, 0xA000A0,
                                                0x008080, 0x6060C0, 0x806000, 0xE00080};
    // The colours repeat after eight, so position 8 has the colour of position 0.
    return kColors[static_cast<size_t>(position) % kColors.size()];
}

HistoryGraph historyGraph(const BalanceHistory& history, const std::vector<int>& chosen,
                          const QStringList& grandTotalLines, const QRect& frame) {
    HistoryGraph graph;
    const auto values = chosenValues(history, chosen);
    const auto registered = registeredWithin(history, grandTotalLines);
    double low = values[0].front(), high = low;
    for (const auto& line : values)
        for (double value : line) low = std::min(low, value), high = std::max(high, value);
    for (const TrendPoint& point : registered)
        low = std::min(low, point.y), high = std::max(high, point.y);
    graph.step = niceStep(high - low);
    // Values from 12 to 87 with a step of 20 give an axis from 0 to 100. A flat line at 40 has
    // step 1 and both ends at 40, so the upper end is raised to 41, or Axis::y would divide by
    // zero.
    graph.low = std::floor(low / graph.step) * graph.step;
    graph.high = std::max(std::ceil(high / graph.step) * graph.step, graph.low + graph.step);

    const Axis axis{frame, static_cast<int>(history.months.size()), graph.low, graph.high};
    graph.grid.push_back({frame.topLeft(), frame.topRight(), kFrameColor});
    graph.grid.push_back({frame.topRight(), frame.bottomRight(), kFrameColor});
    graph.grid.push_back({frame.bottomRight(), frame.bottomLeft(), kFrameColor});
    graph.grid.push_back({frame.bottomLeft(), frame.topLeft(), kFrameColor});
    addValueLabels(axis, graph);
    addYearLabels(history, axis, graph);

    for (size_t s = 0; s < values.size(); ++s) {
        GraphSeries series;
        series.name = s == 0 ? QStringLiteral("合計") : history.accounts[chosen[s - 1]].name;
        // Coloured by place in the history and not in the choice, so an account keeps its colour
        // whichever others are chosen.
        series.color = s == 0 ? 0 : seriesColor(chosen[s - 1]);
        for (size_t m = 0; m < values[s].size(); ++m)
            series.points.push_back({axis.x(static_cast<double>(m)), axis.y(values[s][m])});
        graph.series.push_back(series);
    }
    for (const TrendPoint& point : registered)
        graph.registered.push_back({axis.x(point.x), axis.y(point.y)});
    return graph;
}

}  // namespace ledger
