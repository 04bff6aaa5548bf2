#include "ledger/sort.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "ledger/change/book_change.h"
#include "ledger/month_range.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

// The value of the first four characters of the head field (after its opening quote).
double dateKey(QStringView line) {
    line = line.trimmed();
    if (line.startsWith(u'"')) line = line.sliced(1);
    return text::valueOf(line.left(4));
}

// The lines in date order, each keeping its bytes. A line ends with CR LF where it had no line
// end, or where its lone CR would join the LF that now follows it into one line end.
QByteArray sortedLines(const std::vector<QByteArray>& lines) {
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines.size()));
    for (const QByteArray& line : lines) texts.append(text::decodeCp932(line));
    QByteArray sorted;
    for (const qsizetype at : dateOrder(texts)) {
        const QByteArray& line = lines[size_t(at)];
        if (sorted.endsWith('\r') && line.startsWith('\n')) sorted += '\n';
        sorted += line;
        if (!line.endsWith('\n') && !line.endsWith('\r')) sorted += "\r\n";
    }
    return sorted;
}

}  // namespace

// The exchange procedure without its n² comparisons. Its first pass (i = 1) leaves the first
// largest key in front and moves each key it passes over to where the next larger one
// stood. Every later pass keeps the lines before i in key order, puts line i behind the lines
// of equal key, and moves the first line of each group of a larger key behind the rest of
// its group.
std::vector<qsizetype> dateOrder(const QStringList& lines) {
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
    std::vector<qsizetype> order;
    order.reserve(lines.size());
    for (const auto& [key, group] : groups) order.insert(order.end(), group.begin(), group.end());
    return order;
}

QStringList sortedByDate(const QStringList& lines) {
    QStringList sorted;
    sorted.reserve(lines.size());
    for (const qsizetype line : dateOrder(lines)) sorted.append(lines[line]);
    return sorted;
}

SortResult sortMonth(const store::DataDir& dir, const QString& account,
                     const text::MonthKey& month) {
    if (const store::Status usable = checkMonth(month); !usable) return {false, {}, usable, {}};
    bool tooLong = false;
    bool present = false;
    const BookChange::Edit sorting = [&](const std::optional<QByteArray>& old) {
        if (!old) return std::optional<QByteArray>();
        const std::vector<QByteArray> lines = store::splitByteLines(*old);
        tooLong = lines.size() > size_t(kSortLimit);
        if (tooLong) return std::optional<QByteArray>();
        present = true;
        return std::optional(sortedLines(lines));
    };
    BookChange change;
    change.files.push_back({store::monthFilePath(dir, account, month), sorting});
    AppliedChange written = applyChange({dir, {}}, change);
    if (tooLong) return {false, QStringLiteral("ﾃﾞｰﾀが200ｵｰﾊﾞｰ"), {}, {}};
    return {written.status && present, {}, written.status, std::move(written.written)};
}

}  // namespace ledger
