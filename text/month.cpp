/*
 * Steps and converts two-digit year and month texts. Month steps carry into the year steps only at
 * the texts "12" and "01"; other steps go through valueAsInt and twoDigit.
 */
#include "text/month.h"

#include "text/number.h"

namespace text {

QString yearUp(const QString& year) {
    return year == u"99" ? QStringLiteral("00") : twoDigit(valueAsInt(year) + 1);
}

QString yearDown(const QString& year) {
    return year == u"00" ? QStringLiteral("99") : twoDigit(valueAsInt(year) - 1);
}

MonthKey monthUp(const MonthKey& m) {
    if (m.month == u"12") return {yearUp(m.year), QStringLiteral("01")};
    return {m.year, twoDigit(valueAsInt(m.month) + 1)};
}

MonthKey monthDown(const MonthKey& m) {
    if (m.month == u"01") return {yearDown(m.year), QStringLiteral("12")};
    return {m.year, twoDigit(valueAsInt(m.month) - 1)};
}

int calendarYear(const QString& year) {
    const int yy = valueAsInt(year);
    // "89" becomes 2089 and "90" becomes 1990.
    return (yy < 90 ? 2000 : 1900) + yy;
}

int calendarMonth(const MonthKey& m) {
    // December of "99" gives 199912 and January of "00" 200001, so integers order correctly.
    return calendarYear(m.year) * 100 + valueAsInt(m.month);
}

int daysInMonth(const QString& year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    // Divisibility by 4 is exact for 1990 to 2089, as 2000 was a leap year.
    if (month == 2 && valueAsInt(year) % 4 == 0) return 29;
    return kDays[month - 1];
}

MonthKey monthOfDate(const QDate& date) {
    return {twoDigit(date.year() % 100), twoDigit(date.month())};
}

}  // namespace text
