#include "bench/bench_support.h"

#include "store/month_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace bench {

QByteArray monthBytes(const QString& month, int lines, double carried) {
    QString content = store::entryLine(store::carryOverEntry(month, carried));
    for (int i = 1; i < lines; ++i) {
        const QString day = text::twoDigit(1 + i % 28);
        const store::Entry entry{month + day + QStringLiteral("表示用ソフト代"),
                                 QString::number(2 + i % 13), QString::number(100 + i)};
        content += store::entryLine(entry);
    }
    return *text::encodeCp932(content);
}

std::optional<QByteArray> readMonthBytes(const store::DataDir& dir, const QString& account,
                                         const text::MonthKey& month) {
    const QString stem = dir.path(u'G' + account + month.year + month.month);
    for (const QString& path : {stem + QStringLiteral(".d20"), stem + QStringLiteral(".D20")})
        if (dir.fs->exists(path) == store::Existence::present) return dir.fs->read(path);
    return std::nullopt;
}

text::MonthKey monthsAfter(text::MonthKey from, int count) {
    for (int i = 0; i < count; ++i) from = text::monthUp(from);
    return from;
}

}  // namespace bench
