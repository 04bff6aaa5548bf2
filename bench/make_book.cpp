// Writes a large book for the start-up and command line benchmarks: every account's months up to
// the current one, each month carrying the previous month's closing balance.
#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <cstdio>

#include "bench/bench_support.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace {

bool write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QString accountCode(int n) {
    return text::twoDigit(n);
}

// A month file of a carry-over line followed by entries, `lines` in all, as CP932 bytes: a
// dozen everyday items of 14 bytes each, the bread on every fiftieth line, so that a search
// for パン lists a few entries of every account's month.
QByteArray householdMonth(const QString& month, int lines, double carried) {
    static const QStringList items{
        QStringLiteral("食パン六枚切り"), QStringLiteral("表示用ソフト代"),
        QStringLiteral("牛乳１リットル"), QStringLiteral("電車定期券代金"),
        QStringLiteral("都市ガス使用料"), QStringLiteral("電気料金基本分"),
        QStringLiteral("昼食外食ランチ"), QStringLiteral("文庫本と雑誌代"),
        QStringLiteral("洗剤と台所用品"), QStringLiteral("野菜・果物詰合"),
        QStringLiteral("ｺﾝﾋﾞﾆおにぎり2"), QStringLiteral("携帯電話通信料")};
    QString content = store::entryLine(store::carryOverEntry(month, carried));
    for (int i = 1; i < lines; ++i) {
        const QString& item = items[i % 50 == 0 ? 0 : 1 + i % (items.size() - 1)];
        const store::Entry entry{month + text::twoDigit(1 + i % 28) + item,
                                 QString::number(2 + i % 13), QString::number(100 + i)};
        content += store::entryLine(entry);
    }
    return *text::encodeCp932(content);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() != 5) {
        std::fputs("usage: make_book DIR/ ACCOUNTS YEARS LINES\n", stderr);
        return 2;
    }
    const QString prefix = args[1];
    const int accounts = args[2].toInt(), months = args[3].toInt() * 12, lines = args[4].toInt();
    const QDate today = QDate::currentDate();
    const text::MonthKey current{text::twoDigit(today.year() % 100), text::twoDigit(today.month())};
    QString names;
    for (int n = 1; n < accounts; ++n) names += QStringLiteral("口座%1\r\n").arg(n);
    if (!write(prefix + QStringLiteral("口座名.dat"), *text::encodeCp932(names))) return 1;
    for (int n = 0; n < accounts; ++n) {
        text::MonthKey month = bench::monthsAfter(current, 1200 - months + 1);  // wraps a century
        double carried = 10000;
        for (int i = 0; i < months; ++i, month = text::monthUp(month)) {
            const QByteArray bytes = householdMonth(month.month, lines, carried);
            const QString path =
                prefix + QStringLiteral("G%1%2.d20").arg(accountCode(n), month.key());
            if (!write(path, bytes)) return 1;
            carried = store::closingBalance(store::decodedEntries(bytes));
        }
        const QByteArray balance =
            *text::encodeCp932(text::numberToText(carried) + u' ' + QStringLiteral("\r\n"));
        if (!write(prefix + u'Z' + accountCode(n), balance)) return 1;
    }
    return 0;
}
