#pragma once

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

// Entries of every account totalled per category over a range of months: one block per
// month with each category's entries, or one table with a column per month.
enum class ReportLayout { Detail, Summary };

// Months by calendar year (four digits) and month, first and last included.
struct ReportRange {
    int firstYear = 0;
    int firstMonth = 0;
    int lastYear = 0;
    int lastMonth = 0;
};

// A range longer than this is refused: a typo in a year would read for minutes.
inline constexpr int kMostReportMonths = 1200;

// The range the window's year and month boxes give, or why it is refused: a year is four
// digits and a month 1 to 12 (full-width digits read as typed), and no box may be empty.
struct RangeChoice {
    std::optional<ReportRange> range;
    QString message;  // when refused
};
RangeChoice rangeOfTexts(const QString& firstYear, const QString& firstMonth,
                         const QString& lastYear, const QString& lastMonth);
// The range between two month keys (yymm), the year below 90 meaning 20yy.
ReportRange rangeOfMonths(const text::MonthKey& first, const text::MonthKey& last);

// One month's totals: per category, codes 1 to 14 in order, and the spending (2 to 14).
struct MonthSums {
    text::MonthKey month;
    std::vector<double> byCategory;
    double spending = 0;
};

struct RangeReport {
    // The first month lies after the last, or the range is longer than kMostReportMonths:
    // nothing was read.
    bool refused = false;
    QString text;  // the report box, CR LF line ends
    int months = 0;
    QStringList categories;       // the names of codes 1 to 14
    std::vector<MonthSums> sums;  // month by month, in either layout
    QString message;              // for the window's message line; empty when all went well
};

// Called before each month's files are read, with what the message line shows meanwhile.
using MonthProgress = std::function<void(const QString& status)>;

// Reads "menuna.dat" and the month files of accounts 0 to 32; `today` dates the table.
RangeReport rangeReport(const store::DataDir& dir, const ReportRange& range, ReportLayout layout,
                        const QDate& today, const MonthProgress& progress = {});

// The report box as written to a file: its text and CR LF, replacing the file at `path`
// (relative to the current directory) as a whole or not at all.
store::Status exportReport(store::FileSystem& fs, const QString& path, const QString& text);

}  // namespace ledger
