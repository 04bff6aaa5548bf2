#include "ledger/sort.h"

#include <utility>
#include <vector>

#include "store/balance_file.h"
#include "store/month_file.h"
#include "text/number.h"

namespace ledger {

namespace {

// The value of the first four characters of the head field (after its opening quote).
double dateKey(const QString& line) {
    return text::valueOf(store::firstField(line).left(4));
}

}  // namespace

QStringList sortedByDate(QStringList lines) {
    std::vector<double> keys;
    keys.reserve(lines.size());
    for (const QString& line : lines) keys.push_back(dateKey(line));
    const qsizetype n = lines.size();
    for (qsizetype i = 0; i < n; ++i) {
        for (qsizetype j = 0; j < n; ++j) {
            if (keys[i] >= keys[j]) continue;
            std::swap(keys[i], keys[j]);
            lines.swapItemsAt(i, j);
        }
    }
    return lines;
}

SortResult sortMonth(const store::DataDir& dir, const QString& account,
                     const text::MonthKey& month) {
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    const QString path = store::monthFilePath(dir, account, month);
    if (!read.exists) return {};
    if (!read.readable) return {false, {}, store::Status::failure(store::unreadableMessage(path))};
    const QStringList lines = store::splitLines(read.content);
    if (lines.size() > kSortLimit) return {false, QStringLiteral("ﾃﾞｰﾀが200ｵｰﾊﾞｰ"), {}};
    const store::Status written =
        store::replaceText(*dir.fs, path, store::joinLines(sortedByDate(lines)));
    return {bool(written), {}, written};
}

}  // namespace ledger
