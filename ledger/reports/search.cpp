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

qsizetype headsEnd(const SearchHits& found) {
    return found.hits.empty() ? 0 : found.hits.back().headAt + found.hits.back().headSize;
}

// Room for `units` more units of heads. The heads go into one text, where a text of its own
// for each took an allocation and its release (callgrind, BM_CliSearchItem40Years: findByItem
// 25.5 M → 23.7 M instructions). It grows by doubling and is cut to the heads at the end,
// where a resize and a cut for each head took more (with the command line's texts grown the
// same way: the command 33.0 M → 32.0 M).
QChar* headRoom(SearchHits& found, qsizetype units) {
    const qsizetype at = headsEnd(found);
    if (found.heads.size() < at + units)
        found.heads.resize(std::max(2 * found.heads.size(), at + units));
    return found.heads.data() + at;
}

void addHit(SearchHits& found, const text::MonthKey& month, int account,
            const store::EntryFields& entry) {
    const qsizetype at = headsEnd(found);
    QChar* const start = headRoom(found, entry.head.size());  // a unit at most for each byte
    const QChar* const end = text::decodeCp932To(entry.head, start);
    found.hits.push_back({month, account, at, end - start, entry.amountValue()});
}

void appendHits(SearchHits& found, const SearchHits& more) {
    const qsizetype at = headsEnd(found);
    const qsizetype size = headsEnd(more);
    std::copy_n(more.heads.data(), size, headRoom(found, size));
    for (SearchHit hit : more.hits) {
        hit.headAt += at;
        found.hits.push_back(hit);
    }
}

// The entries found in the month file of every account in each of the searched months, newest
// month first. `match` calls `found` with each entry of the bytes it finds; each file is
// matched on the scan thread while the next files are read.
template <typename Match>  // void(QByteArrayView bytes, found), found(const store::EntryFields&)
SearchHits searchFiles(const store::DataDir& dir, text::MonthKey month, const Match& match) {
    SearchHits found;
    OrderedWork<MonthFile, SearchHits> work(
        [&match](MonthFile& file) {
            SearchHits inFile;
            match(QByteArrayView(file.bytes), [&](const store::EntryFields& entry) {
                addHit(inFile, file.month, file.account, entry);
            });
            return inFile;
        },
        [&](MonthFile&, SearchHits& inFile) { appendHits(found, inFile); });
    for (int i = 0; i < kSearchedMonths; ++i) {
        addMonthFiles(dir, month, work);
        month = text::monthDown(month);
    }
    work.finish();
    found.heads.truncate(headsEnd(found));
    return found;
}

QString resultLine(const SearchHits& found, const SearchHit& hit) {
    return u' ' + found.headOf(hit).toString() + u'(' + text::numberToText(hit.amount) + u')';
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    const SearchHits found = findByItem(dir, newest, text);
    QStringList lines;
    double sum = 0;
    for (const SearchHit& hit : found.hits) {
        sum += hit.amount;
        lines.append(resultLine(found, hit));
    }
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    const SearchHits found = findByPrice(dir, newest, price);
    QStringList lines;
    for (const SearchHit& hit : found.hits) lines.append(resultLine(found, hit));
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

// Heads are matched in the bytes and decoded only when they hold the text, and a file is read
// only up to the last place where its bytes could match: 13.3 M instructions a search where
// decoding every file and scanning every head took 46.2 M (callgrind, BM_SearchByItem).
SearchHits findByItem(const store::DataDir& dir, const text::MonthKey& newest,
                      const QString& text) {
    const text::Cp932Finder finder(text);
    return searchFiles(dir, newest, [&finder](QByteArrayView bytes, const auto& found) {
        text::Cp932FileScan scan(finder, bytes);
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            if (scan.noneFrom(entry.head)) return false;
            if (!whole || !scan.occursIn(entry.head)) return true;
            found(entry);
            return true;
        });
    });
}

SearchHits findByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price) {
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    return searchFiles(dir, newest, [wanted](QByteArrayView bytes, const auto& found) {
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            if (whole && entry.amountValue() == wanted) found(entry);
        });
    });
}

}  // namespace ledger
