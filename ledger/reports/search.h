#pragma once

#include <QStringList>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// The searches look at twelve months, `newest` (today's month) first and then the eleven
// before it, and in each month at every account number from 0 to 32.
constexpr int kSearchedMonths = 12;

// The lines of the result list: " head( amount)" for every entry whose head field holds
// `text`, then "計＝\" and their sum.
QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text);

// The same lines for every entry whose amount equals the value of `price` (full-width digits
// read as their ASCII twins), or "該当なし".
QStringList searchByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                          const QString& price);

// An entry a search found, and where it is; its head is a stretch of its hits' heads.
struct SearchHit {
    text::MonthKey month;
    int account = 0;
    qsizetype headAt = 0;
    qsizetype headSize = 0;
    double amount = 0;
};

// The entries found, their heads decoded one after another into one text.
struct SearchHits {
    std::vector<SearchHit> hits;
    QString heads;

    QStringView headOf(const SearchHit& hit) const {
        return QStringView(heads).sliced(hit.headAt, hit.headSize);
    }
};

// The entries whose lines searchByItem and searchByPrice list, in the same order.
SearchHits findByItem(const store::DataDir& dir, const text::MonthKey& newest, const QString& text);
SearchHits findByPrice(const store::DataDir& dir, const text::MonthKey& newest,
                       const QString& price);

}  // namespace ledger
