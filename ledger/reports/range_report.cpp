#include "ledger/reports/range_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "ledger/book.h"
#include "ledger/reports/category_totals.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/byte_width.h"
#include "text/cp932.h"
#include "text/cp932_find.h"
#include "text/number.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

// Income and the kinds of spending; transfers only move money between the household's own
// accounts.
constexpr int kLastTotalled = store::category::kTransferOut - 1;
constexpr int kMonthsThatFit = 8;  // columns of the table on one line of the box
const QString kLineEnd = QStringLiteral("\r\n");

using PerCategory = std::array<double, kLastTotalled + 1>;  // index 1..14

// One entry's part of its category's details: the item and the amount as written.
struct Detail {
    QByteArrayView item;
    QByteArrayView amount;
};

struct MonthTotals {
    std::vector<QByteArray> files;  // the month's files, which the details are views into
    PerCategory totals{};
    std::array<std::vector<Detail>, kLastTotalled + 1> details;
    double expenses = 0;  // categories 2..14
};

constexpr int kNotTotalled = 0;

// The category an entry is totalled under, or kNotTotalled for the carry-over line, transfers
// and codes the book does not know.
int totalledCategory(const store::EntryFields& entry, text::Cp932FileScan& carryOver) {
    const auto code = categoryCodeOfValue(entry.codeNumber);
    if (!code || store::category::isTransfer(*code)) return kNotTotalled;
    if (*code == store::category::kIncome && carryOver.occursIn(entry.head)) return kNotTotalled;
    return *code;
}

// The head without its first two characters, the day. Two ASCII bytes, as a day is written,
// are two characters (callgrind, BM_RangeReport12: 37.6 M → 35.0 M instructions).
QByteArrayView withoutDay(QByteArrayView head) {
    const auto* const begin = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() >= 2 && begin[0] < 0x80 && begin[1] < 0x80) return head.sliced(2);
    const auto* const end = begin + head.size();
    const unsigned char* p = begin;
    for (int i = 0; i < 2 && p < end; ++i) p += text::cp932CharacterLength(p, end);
    return head.sliced(p - begin);
}

MonthTotals totalMonth(const store::DataDir& dir, const text::MonthKey& month) {
    MonthTotals sums;
    for (int account = 0; account <= kHighestAccount; ++account) {
        store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (!read.exists || !read.readable) continue;
        // A QByteArray's bytes stay where they are when the array itself moves.
        sums.files.push_back(std::move(read.bytes));
        text::Cp932FileScan carryOver(carryOverWord(), sums.files.back());
        store::readEntries(sums.files.back(), [&](const store::EntryFields& entry, bool whole) {
            const int c = whole ? totalledCategory(entry, carryOver) : kNotTotalled;
            if (c == kNotTotalled) return;
            sums.totals[c] += entry.amountValue();
            sums.details[c].push_back({withoutDay(entry.head), entry.amount});
        });
    }
    for (int c = store::category::kIncome + 1; c <= kLastTotalled; ++c)
        sums.expenses += sums.totals[c];
    return sums;
}

// The name in exactly 6 bytes; a cut inside a full-width character leaves it out.
QString nameColumn(const QString& name) {
    return text::padRight(text::leftBytes(name + QString(6, u' '), 6), 6);
}

// A number right-aligned in `width` bytes, losing its leftmost characters when too wide.
QString numberColumn(double value, int width) {
    return text::rightBytes(QString(width, u' ') + text::numberToText(value), width);
}

// "###,###,###": digits grouped by thousands, and nothing at all for 0. The digits come from
// the double itself, so that a total beyond 64 bits keeps its value.
QString groupedThousands(double value) {
    const double rounded = std::nearbyint(value);
    if (rounded == 0 || !std::isfinite(rounded)) return {};
    QString digits = QString::number(std::fabs(rounded), 'f', 0);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, u',');
    return rounded < 0 ? u'-' + digits : digits;
}

QString monthTitle(const text::MonthKey& month) {
    return month.year + QStringLiteral("年") + month.month + QStringLiteral("月");
}

// The decoded text of each item, kept by its bytes: the details repeat a few hundred items
// hundreds of thousands of times. A slot is chosen by the item's first and last eight bytes;
// items that share one decode again. The bytes are kept as a copy, so that one decoding serves
// every month of the range (callgrind, rangeReport of `mozura-cli report 1701 2612` on the
// 40-year book: 396.7 M → 349.3 M instructions).
class ItemTexts {
public:
    QStringView of(QByteArrayView item) {
        Slot& slot = slots_[slotOf(item)];
        if (slot.bytes != item) {
            slot.bytes = item.toByteArray();
            slot.text = text::decodeCp932(item);
        }
        return slot.text;
    }

private:
    struct Slot {
        QByteArray bytes;
        QString text;
    };
    static constexpr int kSlotBits = 12;
    static size_t slotOf(QByteArrayView item) {
        std::uint64_t first = 0, last = std::uint64_t(item.size());
        if (item.size() >= 8) {
            std::memcpy(&first, item.data(), 8);
            std::memcpy(&last, item.data() + item.size() - 8, 8);
        } else if (!item.isEmpty()) {
            std::memcpy(&first, item.data(), size_t(item.size()));
        }
        const std::uint64_t mixed = (first * 0x9E3779B97F4A7C15ULL ^ last) * 0xC2B2AE3D27D4EB4FULL;
        return size_t(mixed >> (64 - kSlotBits));
    }
    std::vector<Slot> slots_ = std::vector<Slot>(size_t(1) << kSlotBits);
};

// "item(amount)" for each entry, the item being the head without its day, written in place:
// the details of a year run to megabytes.
void appendDetails(QString& out, const std::vector<Detail>& details, ItemTexts& items) {
    qsizetype size = 0;  // a byte decodes to one character at most
    for (const Detail& d : details) size += d.item.size() + d.amount.size() + 2;
    const qsizetype at = out.size();
    if (out.capacity() < at + size) out.reserve(std::max(at + size, 2 * out.capacity()));
    out.resize(at + size);
    QChar* const start = out.data();
    QChar* next = start + at;
    for (const Detail& d : details) {
        const QStringView item = items.of(d.item);
        next = std::copy(item.begin(), item.end(), next);
        *next++ = u'(';
        next = text::decodeCp932To(d.amount, next);
        *next++ = u')';
    }
    out.truncate(next - start);
}

// Appended piece by piece: the details run long, and each temporary would copy them again.
void appendDetailBlock(QString& out, const text::MonthKey& month, const QStringList& names,
                       const MonthTotals& totals, ItemTexts& items) {
    out += QStringLiteral("【項　目　　小計】");
    out += monthTitle(month);
    out += kLineEnd;
    for (int k = 1; k <= kLastTotalled; ++k) {
        out += u'【';
        out += nameColumn(names.value(k - 1));
        out += numberColumn(totals.totals[k], 8);
        out += QStringLiteral("】:");
        appendDetails(out, totals.details[k], items);
        out += kLineEnd;
    }
    out += QStringLiteral("支出計 ");
    out += groupedThousands(totals.expenses);
    out += kLineEnd;
    out += kLineEnd;
}

// The summary table, one column added per month.
struct Table {
    QString header = QStringLiteral("【項目　】");
    std::array<QString, kLastTotalled + 1> rows;
    QString bottom = QStringLiteral("支出の合計");

    explicit Table(const QStringList& names) {
        for (int k = 1; k <= kLastTotalled; ++k)
            rows[k] = u'【' + nameColumn(names.value(k - 1)) + u'】';
    }

    void add(const text::MonthKey& month, const MonthTotals& totals) {
        header += u' ' + monthTitle(month);
        for (int k = 1; k <= kLastTotalled; ++k) rows[k] += numberColumn(totals.totals[k], 9);
        bottom += numberColumn(totals.expenses, 9);
    }

    QString text(const QDate& today) const {
        QString out = QStringLiteral("　　　各月項目毎集計表    作成日:") +
                      today.toString(QStringLiteral("yyyy-MM-dd")) +
                      QStringLiteral("      MOZURA") + kLineEnd + header + kLineEnd;
        for (int k = 1; k <= kLastTotalled; ++k) out += rows[k] + kLineEnd;
        return out + bottom + kLineEnd;
    }
};

text::MonthKey keyOf(int year, int month) {
    return {text::twoDigit((year % 100 + 100) % 100), text::twoDigit(month)};
}

int valueAsInt(const QString& s) {
    return static_cast<int>(text::valueOf(s));
}

// The digits of a box as typed, blanks around them left out; nothing unless `fewest` to
// `most` ASCII digits remain.
std::optional<int> digitsOf(const QString& box, int fewest, int most) {
    const QString folded = text::foldWidth(box).trimmed();
    if (folded.size() < fewest || folded.size() > most) return std::nullopt;
    for (QChar c : folded)
        if (c < u'0' || c > u'9') return std::nullopt;
    return folded.toInt();
}

std::optional<int> yearOf(const QString& box) {
    return digitsOf(box, 4, 4);
}

std::optional<int> monthOf(const QString& box) {
    const auto month = digitsOf(box, 1, 2);
    return month && *month >= 1 && *month <= 12 ? month : std::nullopt;
}

}  // namespace

RangeChoice rangeOfTexts(const QString& firstYear, const QString& firstMonth,
                         const QString& lastYear, const QString& lastMonth) {
    for (const QString* box : {&firstYear, &firstMonth, &lastYear, &lastMonth})
        if (box->trimmed().isEmpty())
            return {std::nullopt, QStringLiteral("年と月をすべて入れてください")};
    const auto y1 = yearOf(firstYear), y2 = yearOf(lastYear);
    if (!y1 || !y2) return {std::nullopt, QStringLiteral("年は4桁の数字で入れてください")};
    const auto m1 = monthOf(firstMonth), m2 = monthOf(lastMonth);
    if (!m1 || !m2) return {std::nullopt, QStringLiteral("月は1から12の数字で入れてください")};
    return {ReportRange{*y1, *m1, *y2, *m2}, {}};
}

ReportRange rangeOfMonths(const text::MonthKey& first, const text::MonthKey& last) {
    return {text::calendarYear(first.year), valueAsInt(first.month), text::calendarYear(last.year),
            valueAsInt(last.month)};
}

RangeReport rangeReport(const store::DataDir& dir, const ReportRange& range, ReportLayout layout,
                        const QDate& today, const MonthProgress& progress) {
    RangeReport report;
    const long long first = range.firstYear * 12LL + range.firstMonth;
    const long long last = range.lastYear * 12LL + range.lastMonth;
    if (first > last || last - first >= kMostReportMonths) {
        report.refused = true;
        report.message = QStringLiteral("範囲指定が間違っています");
        return report;
    }
    const auto lines = store::readCategoryLines(dir);
    const QStringList names = lines ? store::categoryNames(*lines) : QStringList();
    Table table(names);
    for (int k = 1; k <= kLastTotalled; ++k) report.categories.append(names.value(k - 1));
    ItemTexts items;
    int year = range.firstYear;
    int month = range.firstMonth;
    for (long long at = first; at <= last; at = year * 12LL + month) {
        ++report.months;
        const text::MonthKey key = keyOf(year, month);
        if (progress) progress(key.year + u'/' + key.month + QStringLiteral("処理中"));
        const MonthTotals totals = totalMonth(dir, key);
        report.sums.push_back(
            {key, {totals.totals.begin() + 1, totals.totals.end()}, totals.expenses});
        if (layout == ReportLayout::Detail) {
            appendDetailBlock(report.text, key, names, totals, items);
        } else {
            table.add(key, totals);
        }
        if (++month == 13) {
            month = 1;
            ++year;
        }
    }
    QStringList messages;
    if (!lines) messages.append(store::unreadableMessage(store::categoryFilePath(dir)));
    if (layout == ReportLayout::Summary) {
        if (report.months > kMonthsThatFit) messages.append(QStringLiteral("範囲を少なくめに!"));
        report.text = table.text(today);
    }
    report.message = messages.join(u'\n');
    return report;
}

store::Status exportReport(store::FileSystem& fs, const QString& path, const QString& text) {
    if (path.trimmed().isEmpty())
        return store::Status::failure(QStringLiteral("出力するファイル名を入れてください"));
    return store::replaceText(fs, path, text + kLineEnd);
}

}  // namespace ledger
