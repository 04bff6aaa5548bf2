// Writes a large book for the start-up benchmark: every account's months up to the current
// one, each month carrying the previous month's closing balance.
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
            const QByteArray bytes = bench::monthBytes(month.month, lines, carried);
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
