/*
 * Scales a row's twelve monthly amounts to the height of the area, with zero and the budget on the
 * same scale, and returns bars, lines and texts without drawing anything. One mapping from value
 * to height places them all, so bars and budget line can be compared.
 */
#include "ledger/reports/year_chart.h"

#include <algorithm>
#include <cmath>

namespace ledger {

namespace {

constexpr int kBarColor = 0xC08040;
constexpr int kBudgetColor = 0x0000C0;
constexpr int kZeroColor = 0x808080;
constexpr int kLabelHeight = 240;

}  // namespace

YearChart yearChart(const YearRow& row, const QRect& area) {
    YearChart chart;
    const double budget = row.monthlyBudget.value_or(0);
    // Zero is in the range from the start, so the zero line falls inside the area even when all
    // amounts have one sign.
    double low = 0, high = std::max(0.0, budget);
    for (double amount : row.months) low = std::min(low, amount), high = std::max(high, amount);
    // A year of zeros would otherwise divide by zero in the mapping below.
    if (high == low) high = low + 1;
    // The month names take the bottom of the area.
    const int top = area.top();
    const int bottom = area.bottom() - kLabelHeight;
    const auto y = [&](double value) {
        return bottom -
               static_cast<int>(std::lround((value - low) * (bottom - top) / (high - low)));
    };
    const int slot = area.width() / 12;
    const int zero = y(0);
    for (int m = 0; m < 12; ++m) {
        const int left = area.left() + m * slot + slot / 5;
        const int right = area.left() + (m + 1) * slot - slot / 5;
        const int end = y(row.months[m]);
        // Heights grow downward, so a negative amount hangs below the zero line.
        chart.bars.push_back(
            {left, std::min(zero, end), right, std::max(zero, end), kBarColor, true});
        chart.labels.push_back({{left, bottom + kLabelHeight / 4}, QString::number(m + 1)});
    }
    chart.lines.push_back({{area.left(), zero}, {area.right(), zero}, kZeroColor});
    if (row.monthlyBudget && budget != 0)
        chart.lines.push_back({{area.left(), y(budget)}, {area.right(), y(budget)}, kBudgetColor});
    const double largest = *std::max_element(row.months.begin(), row.months.end());
    chart.labels.push_back(
        {{area.left(), top - kLabelHeight},
         row.name + QStringLiteral("　最大 ") + groupedNumber(largest) + QStringLiteral("円")});
    return chart;
}

}  // namespace ledger
