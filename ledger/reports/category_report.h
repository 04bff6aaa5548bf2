#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

// One box of the bar graph, corners in twips, colour as an RGB value.
struct GraphBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    int color = 0;
    bool filled = false;
    bool operator==(const GraphBox&) const = default;
};

// A month of spending per category against the budget: the list lines (categories 1 to 14,
// then the total line) and the bars beside them, spending first and the budget's outline
// over it. A failure leaves lines and bars empty and names what went wrong.
// One row of the list as numbers: a category, or the spending total.
struct CategoryRow {
    QString name;
    double budget = 0;
    double spending = 0;
};

struct CategoryReport {
    QString failure;      // as the window prints it: "err=" and the failed step
    QString explanation;  // the failure in words, naming the file
    QStringList lines;
    std::vector<GraphBox> bars;
    std::vector<CategoryRow> rows;  // the lines' numbers, the total last
    // The entries in no category, their number and sum, in lines narrow enough for the space
    // below the list; empty for none.
    QStringList uncounted;
};

CategoryReport categoryReport(const store::DataDir& dir, const text::MonthKey& month,
                              const QString& graphScale);

// Whole hundreds of the rounded scale: 150 gives 1, a scale below 100 gives 0.
int graphFactor(const QString& graphScale);

// The scale as typed, kept in "G倍率.dat" for the next start.
store::Status saveGraphScale(const store::DataDir& dir, const QString& typed);

// Twips of a bar for an amount; the total row's bars are 3/8 as long per yen. A bar far
// beyond any window is cut to kLongestBar.
inline constexpr int kLongestBar = 1000000;
int barLength(int factor, double amount, bool totalRow);

// "name" in 6 bytes, budget and spending each right-aligned in 8 characters; a number wider
// than that is shown whole, with a blank before it.
QString categoryLine(const QString& name, double budget, double spending);
// "支出計", then budget and spending in the same columns.
QString spendingTotalLine(double budget, double spending);

// The month shown: " 96年6月", no digits for a year or month of zero.
QString monthCaption(const text::MonthKey& month);

// The entries of one category (1 to 14), "[account]" before each account's first: " ",
// head, "(", amount, ")". Empty for any other category; nothing when the account list is
// missing.
std::optional<QStringList> categoryBreakdown(const store::DataDir& dir, const text::MonthKey& month,
                                             int category);

}  // namespace ledger
