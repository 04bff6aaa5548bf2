/*
 * Sums a calendar year's entries into rows of twelve months and turns them into cells or text
 * lines. yearTable names the rows, adds the month files one after another and then sets the
 * budgets; totals and differences are computed from a row when asked for. Row positions carry the
 * meaning: a category's row is its code minus one, followed by the spending sum and, when needed,
 * a row for unknown codes.
 */
#include "ledger/reports/year_table.h"

#include <cmath>

#include "ledger/reports/category_totals.h"
#include "ledger/reports/csv_text.h"
#include "ledger/reports/month_files.h"
#include "store/budget_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/entry_reader.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

constexpr int kLastSpending = store::category::kTransferOut - 1;
// Row positions: income, the spending categories, their sum, then the unknown codes.
constexpr size_t kSpendingSum = kLastSpending;
constexpr size_t kUnknownCodes = kSpendingSum + 1;

// Adds a month of every account to the rows; true when an entry had an unknown code.
bool addMonth(const store::DataDir& dir, const text::MonthKey& month, int index,
              std::vector<YearRow>& rows) {
    // The rows must already reach kUnknownCodes, as entries are added by position without a check.
    bool unknown = false;
    forEachMonthFile(dir, month, [&](QByteArrayView bytes) {
        text::Cp932FileScan carryOver(carryOverWord(), bytes);
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            // A carried-over balance is not new income or spending, so counting it would inflate
            // the year.
            if (!whole || carryOver.occursIn(entry.head)) return;
            const double amount = entry.amountValue();
            const auto code = categoryCodeOfValue(entry.codeNumber);
            if (!code) {
                rows[kUnknownCodes].months[index] += amount;
                unknown = true;
                return;
            }
            // Transfers have no row: money moved between accounts is neither earned nor spent.
            if (store::category::isTransfer(*code)) return;
            rows[*code - 1].months[index] += amount;
            // Spending is added twice, to its category and to the sum; income goes to its own row
            // alone.
            if (store::category::isSpending(*code)) rows[kSpendingSum].months[index] += amount;
        });
    });
    return unknown;
}

void setBudgets(const store::DataDir& dir, std::vector<YearRow>& rows) {
    const auto budgets = store::readBudgetRecords(dir);
    // Without budget records the rows keep no budget, which shows as empty cells rather than
    // zeros.
    if (!budgets) return;
    double spending = 0;
    for (int code = store::category::kIncome; code <= kLastSpending; ++code) {
        // A record missing at the end of the list counts as a budget of 0.
        const double budget = code <= budgets->size() ? text::valueOf((*budgets)[code - 1]) : 0;
        rows[code - 1].monthlyBudget = budget;
        if (store::category::isSpending(code)) spending += budget;
    }
    rows[kSpendingSum].monthlyBudget = spending;
}

QString amountText(double value, NumberStyle style) {
    return style == NumberStyle::Grouped ? groupedNumber(value) : text::plainNumber(value);
}

QString optionalText(const std::optional<double>& value, NumberStyle style) {
    return value ? amountText(*value, style) : QString();
}

}  // namespace

double YearRow::total() const {
    double sum = 0;
    for (double amount : months) sum += amount;
    return sum;
}

std::optional<double> YearRow::budget() const {
    if (!monthlyBudget) return std::nullopt;
    return *monthlyBudget * 12;
}

std::optional<double> YearRow::difference() const {
    if (!monthlyBudget) return std::nullopt;
    // Positive when less was booked than budgeted: 30000 a month against a total of 350000 gives
    // 360000 - 350000 = 10000.
    return *budget() - total();
}

std::optional<QString> twoDigitYear(int calendarYear) {
    if (calendarYear < 0) return std::nullopt;
    const QString year = text::twoDigit(calendarYear % 100);
    // Converting back rejects years that two digits can't tell apart: 1985 gives "85", which reads
    // as 2085, so it is refused, while 2005 gives "05" and passes.
    if (text::calendarYear(year) != calendarYear) return std::nullopt;
    return year;
}

YearTable yearTable(const store::DataDir& dir, int calendarYear) {
    YearTable table;
    table.year = calendarYear;
    const auto year = twoDigitYear(calendarYear);
    if (!year) {
        table.failure = QStringLiteral("年は1990から2089までです");
        return table;
    }
    // The category file is required, unlike the budgets: without it the table returns with a
    // failure and no rows.
    const auto lines = store::readCategoryLines(dir);
    if (!lines) {
        table.failure = store::unreadableMessage(store::categoryFilePath(dir));
        return table;
    }
    const QStringList names = store::categoryNames(*lines);
    table.rows.resize(kUnknownCodes + 1);
    for (int code = store::category::kIncome; code <= kLastSpending; ++code)
        table.rows[code - 1].name =
            code <= names.size() ? names[code - 1] : QStringLiteral("項目%1").arg(code);
    table.rows[kSpendingSum].name = QStringLiteral("支出計");
    table.rows[kUnknownCodes].name = QStringLiteral("その他");
    bool unknown = false;
    // The |= calls addMonth for each month even after an unknown code was found; a
    // short-circuiting || would leave the later months unread.
    for (int m = 1; m <= 12; ++m)
        unknown |= addMonth(dir, {.year = *year, .month = text::twoDigit(m)}, m - 1, table.rows);
    // The last row can go only once all months are read, since addMonth may write to it until
    // then. setBudgets doesn't reach that far.
    if (!unknown) table.rows.pop_back();
    setBudgets(dir, table.rows);
    return table;
}

QStringList yearTableHeadings() {
    QStringList headings{QStringLiteral("項目")};
    for (int m = 1; m <= 12; ++m) headings.append(QStringLiteral("%1月").arg(m));
    headings << QStringLiteral("合計") << QStringLiteral("平均") << QStringLiteral("予算")
             << QStringLiteral("差額");
    return headings;
}

// Cells follow the order of yearTableHeadings, so a column added to one must be added to the
// other.
std::vector<QStringList> yearTableCells(const YearTable& table, NumberStyle style) {
    std::vector<QStringList> cells;
    for (const YearRow& row : table.rows) {
        QStringList line{row.name};
        for (double amount : row.months) line.append(amountText(amount, style));
        line.append(amountText(row.total(), style));
        line.append(amountText(std::round(row.average()), style));
        line.append(optionalText(row.budget(), style));
        line.append(optionalText(row.difference(), style));
        cells.push_back(line);
    }
    return cells;
}

QString groupedNumber(double value) {
    const QString plain = text::plainNumber(value);
    const qsizetype digitsFrom = plain.startsWith(u'-') ? 1 : 0;
    qsizetype digitsTo = 0;
    // Only the whole part is grouped; the count stops at a decimal point.
    while (digitsFrom + digitsTo < plain.size() && plain[digitsFrom + digitsTo].isDigit())
        ++digitsTo;
    QString grouped = plain;
    // Working from the right keeps the positions still to come valid: 1234567.5 gets commas at 4
    // and then 1, giving 1,234,567.5. Stopping above digitsFrom keeps -123 from becoming -,123.
    for (qsizetype at = digitsFrom + digitsTo - 3; at > digitsFrom; at -= 3)
        grouped.insert(at, u',');
    return grouped;
}

QStringList yearTableLines(const YearTable& table, TableFormat format) {
    std::vector<QStringList> rows{yearTableHeadings()};
    // Plain numbers keep grouping commas out of the fields.
    for (const QStringList& row : yearTableCells(table, NumberStyle::Plain)) rows.push_back(row);
    QStringList lines;
    for (const QStringList& row : rows)
        lines.append(format == TableFormat::Csv ? csvLine(row) : row.join(u'\t'));
    return lines;
}

}  // namespace ledger
