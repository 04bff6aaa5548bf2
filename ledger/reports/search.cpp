#include "ledger/reports/search.h"

#include "ledger/book.h"
#include "ledger/reports/month_entries.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "text/number.h"
#include "text/substring.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

// Every entry of the searched months in order; a file cut short keeps what came before.
template <typename Visit>
void forEachSearchedEntry(const store::DataDir& dir, text::MonthKey month, Visit visit) {
    for (int i = 0; i < kSearchedMonths; ++i) {
        forEachEntryOfMonth(dir, month, visit);
        month = text::monthDown(month);
    }
}

// Built in one allocation: a common item gives thousands of lines.
QString resultLine(const store::EntryView& entry, double amount) {
    const QString number = text::numberToText(amount);
    QString line;
    line.reserve(entry.head.size() + number.size() + 3);
    line += u' ';
    line += entry.head;
    line += u'(';
    line += number;
    line += u')';
    return line;
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    QStringList lines;
    double sum = 0;
    forEachSearchedEntry(dir, newest, [&](const store::EntryView& entry) {
        if (!text::containsText(entry.head, text)) return;
        const double amount = text::valueOf(entry.amount);
        sum += amount;
        lines.append(resultLine(entry, amount));
    });
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    QStringList lines;
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    forEachSearchedEntry(dir, newest, [&](const store::EntryView& entry) {
        const double amount = text::valueOf(entry.amount);
        if (amount == wanted) lines.append(resultLine(entry, amount));
    });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

}  // namespace ledger
