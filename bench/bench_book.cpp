/*
 * Generates a synthetic book whose contents depend only on the constructor's arguments, so
 * separate runs measure the same bytes. The constructor writes the category and account lists,
 * then goes from the oldest month to the newest, building each account's month as text that is
 * encoded to CP932 on its way to disk.
 */
#include "bench/bench_book.h"

#include <QFile>

#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace bench {

namespace {

QString householdMonth(const QString& month, int lines, int seed) {
    static const QStringList items{
        QStringLiteral("パン"), QStringLiteral("米"),     QStringLiteral("牛乳"),
        QStringLiteral("電車"), QStringLiteral("ガス代"), QStringLiteral("電気代"),
        QStringLiteral("外食"), QStringLiteral("本"),     QStringLiteral("洗剤"),
        QStringLiteral("野菜"), QStringLiteral("ｺﾝﾋﾞﾆ"),  QStringLiteral("携帯電話")};
    QString content = store::entryLine(store::carryOverEntry(month, 10000 + seed));
    // Starts at 1 because the carry-over line counts towards `lines`.
    for (int i = 1; i < lines; ++i) {
        const int n = seed + i;
        // Days stay within 1 to 28, valid in every month. With seed 71 and i = 1, n is 72: day 02,
        // item 0, code 3, price 172.
        const store::Entry entry{month + text::twoDigit(1 + i % 28) + items[n % items.size()],
                                 QString::number(1 + n % 14), QString::number(100 + n % 900)};
        content += store::entryLine(entry);
    }
    return content;
}

void writeFile(const QString& path, const QString& content) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(*text::encodeCp932(content));
}

}  // namespace

LargeBook::LargeBook(const text::MonthKey& last, int months, int accounts, int lines) {
    QString categories;
    for (int code = 1; code <= store::category::kCount; ++code)
        categories += QStringLiteral("項目%1,品目a,品目b\r\n").arg(code);
    writeFile(store::categoryFilePath(dir), categories);
    QStringList names;
    // Account 0 gets no name here, so the list holds accounts - 1 names.
    for (int account = 1; account < accounts; ++account)
        names.append(QStringLiteral("口座%1").arg(account));
    writeFile(store::accountFilePath(dir), store::joinLines(names));
    text::MonthKey month = last;
    // One step fewer than `months`, since `last` itself is included.
    for (int i = 1; i < months; ++i) month = text::monthDown(month);
    for (int i = 0; i < months; ++i, month = text::monthUp(month)) {
        for (int account = 0; account < accounts; ++account) {
            // The seed differs for every file, so carry-overs differ too and aren't computed from
            // the month before.
            writeFile(store::monthFilePath(dir, store::accountCode(account), month),
                      householdMonth(month.month, lines, i * accounts + account));
        }
    }
}

}  // namespace bench
