/*
 * Sets a month's budget against its spending: each listed category code gives a text line and a
 * row of numbers, and each spending code also gives two bars. Category names and budget records
 * are read and checked first, and the first fault ends the report before anything is summed. From
 * then on the code ties everything together, as index into the sums, as position in both lists and
 * as row of the bars. categoryBreakdown lists the entries behind one sum, leaving out carry-over
 * entries as the totals do.
 */
#include "ledger/reports/category_report.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "ledger/change/book_change.h"
#include "ledger/reports/category_totals.h"
#include "store/account_file.h"
#include "store/budget_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/fields.h"
#include "store/graph_scale_file.h"
#include "store/text_file.h"
#include "text/byte_width.h"
#include "text/number.h"

namespace ledger {

namespace {

// The list shows every category but the transfers; the total row takes the next place.
constexpr int kLastListed = store::category::kTransferOut - 1;
constexpr int kTotalRow = kLastListed + 1;

constexpr int kUnit = 17;
constexpr int kBarsLeft = 200 * kUnit;
constexpr int kRowHeight = 16 * kUnit;
constexpr int kNameBytes = 6;
constexpr int kNumberWidth = 8;

// Bar colours as RGB values: spending fill and budget outline, per kind of row.
constexpr int kSpendingColor = 2;
constexpr int kTotalSpendingColor = 3;
constexpr int kTotalBudgetColor = 4;
constexpr int kBudgetColor = 5;

// Numbers the failed step, as the window prints it.
constexpr int kCategoryFileStep = 10;
constexpr int kBudgetFileStep = 11;

QString stepFailure(int step) {
    return QStringLiteral("err=%1").arg(step);
}

// Sets only the two messages, so the lines, rows and bars of a failed report stay empty.
CategoryReport failed(int step, const QString& explanation) {
    CategoryReport report;
    report.failure = stepFailure(step);
    report.explanation = explanation;
    return report;
}

QString missingOrUnreadable(const store::DataDir& dir, const QString& path) {
    if (dir.fs->exists(path) == store::Existence::absent)
        return QStringLiteral("%1がありません").arg(path.section(u'/', -1));
    return store::unreadableMessage(path);
}

// Never cut: a number too wide for its column keeps every digit and a blank before it.
QString numberColumn(double value) {
    // Text of exactly eight characters fills its column without a blank before it; a longer number
    // shifts whatever follows to the right.
    const QString number = text::numberToText(value);
    if (number.size() <= kNumberWidth) return text::padLeft(number, kNumberWidth);
    return u' ' + text::plainNumber(value);
}

QStringList uncountedNote(const CategoryTotals& totals) {
    if (totals.uncountedEntries == 0) return {};
    return {QStringLiteral("項目番号が1～16でない明細:"),
            QStringLiteral("%1件 計 %2（集計外）")
                .arg(totals.uncountedEntries)
                .arg(text::plainNumber(totals.uncountedSum))};
}

// The filled spending box lies one twip inside the budget outline at the left, top and bottom. Row
// 1 has its top at 272 * 1 + 200 = 472, so the outline runs from 472 to 744 and the fill from 473
// to 743.
void addBars(std::vector<GraphBox>& bars, int row, int factor, double budget, double spending) {
    const bool total = row == kTotalRow;
    const int top = kRowHeight * row + 200;
    bars.push_back({kBarsLeft + 1, top + 1, kBarsLeft + barLength(factor, spending, total),
                    top + kRowHeight - 1, total ? kTotalSpendingColor : kSpendingColor, true});
    bars.push_back({kBarsLeft, top, kBarsLeft + barLength(factor, budget, total), top + kRowHeight,
                    total ? kTotalBudgetColor : kBudgetColor, false});
}

// Category names, or why they could not be read.
struct Names {
    QStringList names;
    QString failure;
};

Names categoryNames(const store::DataDir& dir) {
    const auto lines = store::readCategoryLines(dir);
    if (!lines) return {{}, missingOrUnreadable(dir, store::categoryFilePath(dir))};
    Names result;
    for (qsizetype n = 0; n < lines->size(); ++n) {
        const QString& line = lines->at(n);
        // One line without a comma discards the names read so far, since names are matched to
        // budgets by position and a gap would shift the rest.
        if (!line.contains(u',')) {
            return {{},
                    QStringLiteral("menuna.datの%1行目にカンマがありません（項目名,品名…の形）")
                        .arg(n + 1)};
        }
        result.names.append(store::categoryName(line));
    }
    return result;
}

}  // namespace

// The scale is rounded before the whole division drops the rest: 99.6 becomes 100 and gives 1, and
// 199 gives 1 as well.
int graphFactor(const QString& graphScale) {
    return static_cast<int>(std::nearbyint(text::valueOf(graphScale))) / 100;
}

// In doubles, so that an amount beyond 64 bits gives a long bar rather than a wrapped one.
int barLength(int factor, double amount, bool totalRow) {
    // At factor 1 an amount of 3000 gives 17 * 3000 / 300 = 170; in the total row it gives 51000 /
    // 800 = 63.75, cut to 63.
    const double length =
        std::trunc(std::nearbyint(factor * kUnit * amount) / (totalRow ? 800 : 300));
    // The negated comparison also catches NaN, which compares false. Both limits apply before the
    // cast, because converting a double outside the range of int is undefined.
    if (!(length > -kLongestBar)) return -kLongestBar;
    return static_cast<int>(std::min<double>(length, kLongestBar));
}

QString categoryLine(const QString& name, double budget, double spending) {
    return text::padRight(text::leftBytes(name, kNameBytes), kNameBytes) + numberColumn(budget) +
           numberColumn(spending);
}

QString spendingTotalLine(double budget, double spending) {
    return QStringLiteral("支出計") + numberColumn(budget) + numberColumn(spending);
}

QString monthCaption(const text::MonthKey& month) {
    const auto digits = [](const QString& part) {
        const int value = static_cast<int>(text::valueOf(part));
        return value == 0 ? QString() : QString::number(value);
    };
    return u' ' + digits(month.year) + u'年' + digits(month.month) + u'月';
}

CategoryReport categoryReport(const store::DataDir& dir, const text::MonthKey& month,
                              const QString& graphScale) {
    const Names names = categoryNames(dir);
    if (!names.failure.isEmpty()) return failed(kCategoryFileStep, names.failure);
    const auto budgetTexts = store::readBudgetRecords(dir);
    if (!budgetTexts)
        return failed(kBudgetFileStep, missingOrUnreadable(dir, store::budgetFilePath(dir)));
    // Names and budgets belong together by position alone, so with differing counts a budget could
    // stand beside the wrong name. This failure has no step number; both fields hold the same
    // message.
    if (budgetTexts->size() != names.names.size()) {
        const QString message = QStringLiteral("yosan.d20とmenu.datの項目数がちがいます");
        CategoryReport report;
        report.failure = message;
        report.explanation = message;
        return report;
    }

    const CategoryTotals totals = totalsByCategory(dir, month);
    const int factor = graphFactor(graphScale);
    CategoryReport report;
    double budgetTotal = 0;
    // Codes start at 1 and the lists at 0, hence code - 1, while byCode is indexed by the code
    // itself. value() yields an empty string beyond the end of a list, so short files do not break
    // the loop.
    for (int code = 1; code <= kLastListed; ++code) {
        const double budget = text::valueOf(budgetTexts->value(code - 1));
        // Other codes keep their line and row but get no bars and stay out of the budget total,
        // which leaves their place in the graph blank.
        if (store::category::isSpending(code)) {
            budgetTotal += budget;
            addBars(report.bars, code, factor, budget, totals.byCode[code]);
        }
        report.lines.append(categoryLine(names.names.value(code - 1), budget, totals.byCode[code]));
        report.rows.push_back({names.names.value(code - 1), budget, totals.byCode[code]});
    }
    report.lines.append(spendingTotalLine(budgetTotal, totals.spending));
    report.rows.push_back({QStringLiteral("支出計"), budgetTotal, totals.spending});
    addBars(report.bars, kTotalRow, factor, budgetTotal, totals.spending);
    report.uncounted = uncountedNote(totals);
    return report;
}

std::optional<QStringList> categoryBreakdown(const store::DataDir& dir, const text::MonthKey& month,
                                             int category) {
    const auto accountLines = store::readAccountNames(dir);
    if (!accountLines) return std::nullopt;
    QStringList lines;
    if (category < 1 || category > kLastListed) return lines;
    for (const AccountMonth& account : monthOfEveryAccount(dir, month)) {
        // Account 0 is cash and takes its name from elsewhere, so account 1 is the first line of
        // the list.
        const QString name = account.account == 0
                                 ? store::cashName()
                                 : store::firstField(accountLines->value(account.account - 1));
        bool first = true;
        for (const store::Entry& entry : account.entries) {
            // An entry without a valid code has an empty optional, which is unequal to every
            // category, and so is passed over.
            if (mentionsCarryOver(entry.head) || categoryCodeOf(entry.code) != category) continue;
            if (first) lines.append(u'[' + name + u']');
            first = false;
            lines.append(u' ' + entry.head + u'(' +
                         text::numberToText(text::valueOf(entry.amount)) + u')');
        }
    }
    return lines;
}

store::Status saveGraphScale(const store::DataDir& dir, const QString& typed) {
    return saveTextFile(dir, store::graphScalePath(dir), store::graphScaleText(typed)).status;
}

}  // namespace ledger
