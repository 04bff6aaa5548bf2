#pragma once

#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// One row of a year's table: the amounts of a category in each month of the year.
struct YearRow {
    QString name;
    std::array<double, 12> months{};
    std::optional<double> monthlyBudget;  // none for the row of unknown codes, or no budget file

    double total() const;
    double average() const { return total() / 12; }
    std::optional<double> budget() const;      // the month's budget for twelve months
    std::optional<double> difference() const;  // budget less total
};

// A calendar year of every account per category: income, the spending categories 2 to 14,
// their sum "支出計", and, when the year has any, one row "その他" for codes outside 1 to 16.
// Transfers and carry-over lines are not counted.
struct YearTable {
    QString failure;
    int year = 0;
    std::vector<YearRow> rows;
};

// The two-digit year the files name a calendar year by; nothing for a year the book cannot
// name (before 1990 or after 2089).
std::optional<QString> twoDigitYear(int calendarYear);

YearTable yearTable(const store::DataDir& dir, int calendarYear);

// "項目", "1月" … "12月", "合計", "平均", "予算", "差額".
QStringList yearTableHeadings();

// The cells of each row under the headings: plain numbers, or digits grouped by thousands as
// the window shows them. The average is rounded to whole yen; an unknown budget is empty.
enum class NumberStyle { Plain, Grouped };
std::vector<QStringList> yearTableCells(const YearTable& table, NumberStyle style);

// Digits grouped by thousands, any fraction kept: 1234567 gives "1,234,567".
QString groupedNumber(double value);

// The headings and the rows as lines, fields apart by tabs or as CSV (quoted where needed).
enum class TableFormat { Tsv, Csv };
QStringList yearTableLines(const YearTable& table, TableFormat format);

}  // namespace ledger
