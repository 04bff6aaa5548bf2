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

// Every entry of the searched months in order, with its month and account; a file cut short
// keeps what came before.
template <typename Visit>
void forEachSearchedEntry(const store::DataDir& dir, text::MonthKey month, Visit visit) {
    for (int i = 0; i < kSearchedMonths; ++i) {
        forEachEntryOfMonth(dir, month, [&](int account, const store::EntryView& entry) {
            visit(month, account, entry);
        });
        month = text::monthDown(month);
    }
}

template <typename Found>
void forEachItemMatch(const store::DataDir& dir, const text::MonthKey& newest, const QString& text,
                      Found found) {
    forEachSearchedEntry(
        dir, newest, [&](const text::MonthKey& month, int account, const store::EntryView& entry) {
            if (text::containsText(entry.head, text))
                found(month, account, entry, text::valueOf(entry.amount));
        });
}

template <typename Found>
void forEachPriceMatch(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price, Found found) {
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    forEachSearchedEntry(
        dir, newest, [&](const text::MonthKey& month, int account, const store::EntryView& entry) {
            const double amount = text::valueOf(entry.amount);
            if (amount == wanted) found(month, account, entry, amount);
        });
}

// Adds each entry found to the hits.
auto collectInto(std::vector<SearchHit>& hits) {
    return [&hits](const text::MonthKey& month, int account, const store::EntryView& entry,
                   double amount) {
        hits.push_back({month, account, entry.head.toString(), amount});
    };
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
    forEachItemMatch(dir, newest, text,
                     [&](const text::MonthKey&, int, const store::EntryView& entry, double amount) {
                         sum += amount;
                         lines.append(resultLine(entry, amount));
                     });
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    QStringList lines;
    forEachPriceMatch(dir, newest, price,
                      [&](const text::MonthKey&, int, const store::EntryView& entry,
                          double amount) { lines.append(resultLine(entry, amount)); });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

std::vector<SearchHit> findByItem(const store::DataDir& dir, const text::MonthKey& newest,
                                  const QString& text) {
    std::vector<SearchHit> hits;
    forEachItemMatch(dir, newest, text, collectInto(hits));
    return hits;
}

std::vector<SearchHit> findByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                                   const QString& price) {
    std::vector<SearchHit> hits;
    forEachPriceMatch(dir, newest, price, collectInto(hits));
    return hits;
}

}  // namespace ledger
