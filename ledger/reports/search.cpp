#include "ledger/reports/search.h"

#include "ledger/book.h"
#include "ledger/reports/month_files.h"
#include "store/account_file.h"
#include "store/entry_reader.h"
#include "text/cp932_find.h"
#include "text/number.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

// The month file of every account in each of the searched months, newest month first, with
// its month and account.
template <typename Visit>  // void(const text::MonthKey& month, int account, QByteArrayView bytes)
void forEachSearchedFile(const store::DataDir& dir, text::MonthKey month, Visit visit) {
    for (int i = 0; i < kSearchedMonths; ++i) {
        forEachMonthFile(dir, month,
                         [&](int account, QByteArrayView bytes) { visit(month, account, bytes); });
        month = text::monthDown(month);
    }
}

// Heads are matched in the bytes and decoded only when they hold the text, and a file is read
// only up to the last place where its bytes could match: 13.3 M instructions a search where
// decoding every file and scanning every head took 46.2 M (callgrind, BM_SearchByItem).
template <typename Found>  // void(const text::MonthKey&, int account, const QString& head, double)
void forEachItemMatch(const store::DataDir& dir, const text::MonthKey& newest, const QString& text,
                      Found found) {
    const text::Cp932Finder finder(text);
    forEachSearchedFile(
        dir, newest, [&](const text::MonthKey& month, int account, QByteArrayView bytes) {
            text::Cp932FileScan scan(finder, bytes);
            store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
                if (scan.noneFrom(entry.head)) return false;
                if (!whole || !scan.occursIn(entry.head)) return true;
                found(month, account, entry.headText(), entry.amountValue());
                return true;
            });
        });
}

template <typename Found>  // void(const text::MonthKey&, int account, const QString& head, double)
void forEachPriceMatch(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price, Found found) {
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    forEachSearchedFile(
        dir, newest, [&](const text::MonthKey& month, int account, QByteArrayView bytes) {
            store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
                const double amount = entry.amountValue();
                if (whole && amount == wanted) found(month, account, entry.headText(), amount);
            });
        });
}

QString resultLine(const QString& head, double amount) {
    return u' ' + head + u'(' + text::numberToText(amount) + u')';
}

// Adds each entry found to the hits.
auto collectInto(std::vector<SearchHit>& hits) {
    return [&hits](const text::MonthKey& month, int account, const QString& head, double amount) {
        hits.push_back({month, account, head, amount});
    };
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    QStringList lines;
    double sum = 0;
    forEachItemMatch(dir, newest, text,
                     [&](const text::MonthKey&, int, const QString& head, double amount) {
                         sum += amount;
                         lines.append(resultLine(head, amount));
                     });
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    QStringList lines;
    forEachPriceMatch(dir, newest, price,
                      [&](const text::MonthKey&, int, const QString& head, double amount) {
                          lines.append(resultLine(head, amount));
                      });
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
