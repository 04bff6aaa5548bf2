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

// The month file of every account in each of the searched months, newest month first.
template <typename Visit>  // void(QByteArrayView bytes)
void forEachSearchedFile(const store::DataDir& dir, text::MonthKey month, Visit visit) {
    for (int i = 0; i < kSearchedMonths; ++i) {
        forEachMonthFile(dir, month, visit);
        month = text::monthDown(month);
    }
}

QString resultLine(const QString& head, double amount) {
    return u' ' + head + u'(' + text::numberToText(amount) + u')';
}

}  // namespace

// Heads are matched in the bytes and decoded only when they hold the text, and a file is read
// only up to the last place where its bytes could match: 13.3 M instructions a search where
// decoding every file and scanning every head took 46.2 M (callgrind, BM_SearchByItem).
QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    const text::Cp932Finder finder(text);
    QStringList lines;
    double sum = 0;
    forEachSearchedFile(dir, newest, [&](QByteArrayView bytes) {
        text::Cp932FileScan scan(finder, bytes);
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            if (scan.noneFrom(entry.head)) return false;
            if (!whole || !scan.occursIn(entry.head)) return true;
            const double amount = entry.amountValue();
            sum += amount;
            lines.append(resultLine(entry.headText(), amount));
            return true;
        });
    });
    lines.append(QStringLiteral("計＝\\") + text::plainNumber(sum));
    return lines;
}

QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price) {
    QStringList lines;
    // Read as registering reads a price: a full-width "１５００" is 1500.
    const double wanted = text::valueOf(text::foldWidth(price));
    forEachSearchedFile(dir, newest, [&](QByteArrayView bytes) {
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            const double amount = entry.amountValue();
            if (whole && amount == wanted) lines.append(resultLine(entry.headText(), amount));
        });
    });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

}  // namespace ledger
