#include "ledger/search.h"

#include "ledger/book.h"
#include "ledger/month_entries.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "text/number.h"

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

// An exact substring test; heads are a few characters long, so a plain scan beats a matcher's
// set-up per entry.
bool holds(QStringView head, QStringView text) {
    if (text.isEmpty()) return true;
    for (qsizetype i = 0; i + text.size() <= head.size(); ++i)
        if (head[i] == text[0] && head.sliced(i, text.size()) == text) return true;
    return false;
}

QString resultLine(const store::EntryView& entry, double amount) {
    return u' ' + entry.head.toString() + u'(' + text::numberToText(amount) + u')';
}

}  // namespace

QStringList searchByItem(const store::DataDir& dir, const text::MonthKey& newest,
                         const QString& text) {
    QStringList lines;
    double sum = 0;
    forEachSearchedEntry(dir, newest, [&](const store::EntryView& entry) {
        if (!holds(entry.head, text)) return;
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
    forEachSearchedEntry(dir, newest, [&](const store::EntryView& entry) {
        const double amount = text::valueOf(entry.amount);
        if (amount == wanted) lines.append(resultLine(entry, amount));
    });
    if (lines.isEmpty()) lines.append(QStringLiteral("該当なし"));
    return lines;
}

}  // namespace ledger
