/*
 * Steps a day text by one and carries into the neighbouring month at either end, returning a new
 * day and month and leaving the arguments unchanged.
 */
#include "text/day_steps.h"

#include "text/number.h"

namespace text {

std::optional<DayStep> dayUp(const MonthKey& month, const QString& day) {
    const int days = daysInMonth(month.year, valueAsInt(month.month));
    if (days == 0) return std::nullopt;
    const int value = valueAsInt(day);
    if (value < days) return DayStep{twoDigit(value + 1), month, false};
    // A day beyond the month's length lands here too: 31 in a 30-day month becomes 01.
    return DayStep{QStringLiteral("01"), monthUp(month), true};
}

std::optional<DayStep> dayDown(const MonthKey& month, const QString& day) {
    const int value = valueAsInt(day);
    if (value > 1) return DayStep{twoDigit(value - 1), month, false};
    const int number = valueAsInt(month.month);
    if (number < 1 || number > 12) return std::nullopt;
    // March steps back into February of the same year.
    const int last = daysInMonth(month.year, number == 1 ? 12 : number - 1);
    return DayStep{twoDigit(last), monthDown(month), true};
}

}  // namespace text
