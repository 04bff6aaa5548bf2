#include "text/day_steps.h"

#include "text/number.h"

namespace text {

namespace {

int valueAsInt(const QString& s) {
    return static_cast<int>(valueOf(s));
}

// The last day of the month before `month`, as the day-down button counts it; 0 when
// `month` lies outside 1..12.
int lastDayOfPreviousMonth(const QString& year, int month) {
    switch (month) {
        case 1:
        case 2:
        case 4:
        case 6:
        case 8:
        case 9:
        case 11:
            return 31;
        case 5:
        case 7:
        case 10:
        case 12:
            return 30;
        case 3:
            return valueAsInt(year) % 4 == 0 ? 29 : 28;
        default:
            return 0;
    }
}

}  // namespace

std::optional<DayStep> dayUp(const MonthKey& month, const QString& day) {
    const int days = daysInMonth(month.year, valueAsInt(month.month));
    if (days == 0) return std::nullopt;
    const int value = valueAsInt(day);
    if (value < days) return DayStep{twoDigit(value + 1), month, false};
    return DayStep{QStringLiteral("01"), monthUp(month), true};
}

std::optional<DayStep> dayDown(const MonthKey& month, const QString& day) {
    const int value = valueAsInt(day);
    if (value > 1) return DayStep{twoDigit(value - 1), month, false};
    const int last = lastDayOfPreviousMonth(month.year, valueAsInt(month.month));
    if (last == 0) return std::nullopt;
    return DayStep{twoDigit(last), monthDown(month), true};
}

}  // namespace text
