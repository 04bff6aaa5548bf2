#include "ledger/search.h"

#include <functional>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "text/number.h"

namespace ledger {

namespace {

// Every entry of the searched months in order; a file cut short keeps what came before.
void forEachSearchedEntry(const store::DataDir& dir, text::MonthKey month,
                          const std::function<void(const store::Entry&)>& visit) {
    for (int i = 0; i < kSearchedMonths; ++i) {
        for (int account = 0; account <= kHighestAccount; ++account) {
            const store::MonthRead read =
                store::readMonthFile(dir, store::accountCode(account), month);
            if (!read.exists || !read.readable) continue;
            for (const store::Entry& entry : store::parseEntriesUpToFault(read.content).entries)
                visit(entry);
        }
        month = text::monthDown(month);
    }
}

QString resultLine(const store::Entry& entry, double amount) {
    return u' ' + entry.head + u'(' + text::numberToText(amount) + u')';
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    QStringList lines;
    double sum = 0;
    forEachSearchedEntry(dir, newest, [&](const store::Entry& entry) {
        if (!entry.head.contains(text)) return;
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
    const double wanted = text::valueOf(price);
    forEachSearchedEntry(dir, newest, [&](const store::Entry& entry) {
        const double amount = text::valueOf(entry.amount);
        if (amount == wanted) lines.append(resultLine(entry, amount));
    });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

}  // namespace ledger
