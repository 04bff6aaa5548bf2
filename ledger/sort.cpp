#include "ledger/sort.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

// The value of the first four characters of the head field (after its opening quote).
double dateKey(QStringView line) {
    line = line.trimmed();
    if (line.startsWith(u'"')) line = line.sliced(1);
    return text::valueOf(line.left(4));
}

}  // namespace

// The exchange procedure without its n² comparisons. Its first pass (i = 1) leaves the first
// largest key in front and moves each key it passes over to where the next larger one
// stood. Every later pass keeps the lines before i in key order, puts line i behind the lines
// of equal key, and moves the first line of each group of a larger key behind the rest of
// its group.
QStringList sortedByDate(const QStringList& lines) {
    struct Keyed {
        double key;
        qsizetype line;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) keyed.push_back({dateKey(lines[i]), i});
    for (qsizetype j = 1; j < qsizetype(keyed.size()); ++j)
        if (keyed[0].key < keyed[j].key) std::swap(keyed[0], keyed[j]);

    // Lines of equal key, the groups in ascending key order.
    std::vector<std::pair<double, std::deque<qsizetype>>> groups;
    for (const Keyed& k : keyed) {
        auto group = std::upper_bound(groups.begin(), groups.end(), k.key,
                                      [](double key, const auto& g) { return key < g.first; });
        for (auto larger = group; larger != groups.end(); ++larger) {
            larger->second.push_back(larger->second.front());
            larger->second.pop_front();
        }
        if (group == groups.begin() || std::prev(group)->first != k.key)
            group = groups.insert(group, {k.key, {}});
        else
            group = std::prev(group);
        group->second.push_back(k.line);
    }
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const auto& [key, group] : groups)
        for (const qsizetype line : group) sorted.append(lines[line]);
    return sorted;
}

SortResult sortMonth(const store::DataDir& dir, const QString& account,
                     const text::MonthKey& month) {
    if (const store::Status usable = checkMonth(month); !usable) return {false, {}, usable};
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
