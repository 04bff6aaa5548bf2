#pragma once

#include <QDate>
#include <QString>

namespace text {

// A month as the data files name it: two-digit year and two-digit month texts.
struct MonthKey {
    QString year;
    QString month;

    QString key() const { return year + month; }  // yymm
    bool operator==(const MonthKey&) const = default;
};

// Two-digit stepping; "99"/"00" and "12"/"01" are compared as texts.
QString yearUp(const QString& year);
QString yearDown(const QString& year);
MonthKey monthUp(const MonthKey& m);
MonthKey monthDown(const MonthKey& m);

// The four-digit calendar year of a two-digit year: below 90 is 20yy, from 90 19yy.
int calendarYear(const QString& year);

// yyyymm of a month, for comparing months across years.
int calendarMonth(const MonthKey& m);

// Days of a month (1..12) with February 29 when the two-digit year's value is divisible by 4;
// 0 for a month outside 1..12.
int daysInMonth(const QString& year, int month);

// The two-digit year and month of a calendar date.
MonthKey monthOfDate(const QDate& date);

}  // namespace text
