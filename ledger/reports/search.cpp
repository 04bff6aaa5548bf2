#include "ledger/reports/search.h"

#include <algorithm>

#include "ledger/book.h"
#include "ledger/reports/month_files.h"
#include "store/account_file.h"
#include "store/entry_reader.h"
#include "text/cp932.h"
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
template <typename Found>  // void(const text::MonthKey&, int account, const store::EntryFields&)
void forEachItemMatch(const store::DataDir& dir, const text::MonthKey& newest, const QString& text,
                      Found found) {
    const text::Cp932Finder finder(text);
    forEachSearchedFile(
        dir, newest, [&](const text::MonthKey& month, int account, QByteArrayView bytes) {
            text::Cp932FileScan scan(finder, bytes);
            store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
                if (scan.noneFrom(entry.head)) return false;
                if (!whole || !scan.occursIn(entry.head)) return true;
                found(month, account, entry);
                return true;
            });
        });
}

template <typename Found>  // void(const text::MonthKey&, int account, const store::EntryFields&)
void forEachPriceMatch(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price, Found found) {
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    forEachSearchedFile(
        dir, newest, [&](const text::MonthKey& month, int account, QByteArrayView bytes) {
            store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
                if (whole && entry.amountValue() == wanted) found(month, account, entry);
            });
        });
}

QString resultLine(const store::EntryFields& entry) {
    return u' ' + entry.headText() + u'(' + text::numberToText(entry.amountValue()) + u')';
}

qsizetype headsEnd(const SearchHits& found) {
    return found.hits.empty() ? 0 : found.hits.back().headAt + found.hits.back().headSize;
}

// Adds each entry found to the hits. The heads go into one text, where a text of its own for
// each took an allocation and its release (callgrind, BM_CliSearchItem40Years: findByItem
// 25.5 M → 23.7 M instructions). It grows by doubling and is cut to the heads at the end,
// where a resize and a cut for each head took more (with the command line's texts grown the
// same way: the command 33.0 M → 32.0 M).
auto collectInto(SearchHits& found) {
    return [&found](const text::MonthKey& month, int account, const store::EntryFields& entry) {
        const qsizetype at = headsEnd(found);
        const qsizetype room = at + entry.head.size();  // a unit at most for each byte
        if (found.heads.size() < room) found.heads.resize(std::max(2 * found.heads.size(), room));
        QChar* const start = found.heads.data() + at;
        const QChar* const end = text::decodeCp932To(entry.head, start);
        found.hits.push_back({month, account, at, end - start, entry.amountValue()});
    };
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    QStringList lines;
    double sum = 0;
    forEachItemMatch(dir, newest, text,
                     [&](const text::MonthKey&, int, const store::EntryFields& entry) {
                         sum += entry.amountValue();
                         lines.append(resultLine(entry));
                     });
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    QStringList lines;
    forEachPriceMatch(dir, newest, price,
                      [&](const text::MonthKey&, int, const store::EntryFields& entry) {
                          lines.append(resultLine(entry));
                      });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

SearchHits findByItem(const store::DataDir& dir, const text::MonthKey& newest,
                      const QString& text) {
    SearchHits found;
    forEachItemMatch(dir, newest, text, collectInto(found));
    found.heads.truncate(headsEnd(found));
    return found;
}

SearchHits findByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price) {
    SearchHits found;
    forEachPriceMatch(dir, newest, price, collectInto(found));
    found.heads.truncate(headsEnd(found));
    return found;
}

}  // namespace ledger
