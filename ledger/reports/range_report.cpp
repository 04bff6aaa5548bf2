#include "ledger/reports/range_report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "ledger/book.h"
#include "ledger/reports/category_totals.h"
#include "ledger/reports/ordered_work.h"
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

struct MonthTotals {
    PerCategory totals{};
    double expenses = 0;  // categories 2..14
};

constexpr int kNotTotalled = 0;

// The entry's category code, or kNotTotalled for none. A code written as "1" to "9" or "10" to
// "16", as codes are, is read from its bytes rather than from its value (callgrind,
// BM_RangeReport12: 29.8 M → 28.8 M instructions, BM_CliReportTenYears: 342.1 M → 332.0 M).
int codeOf(const store::EntryFields& entry) {
    const auto* const bytes = reinterpret_cast<const unsigned char*>(entry.code.data());
    if (entry.code.size() == 1 && unsigned(bytes[0] - '1') < 9) return bytes[0] - '0';
    if (entry.code.size() == 2 && bytes[0] == '1' &&
        unsigned(bytes[1] - '0') <= store::category::kCount - 10)
        return 10 + bytes[1] - '0';
    return categoryCodeOfValue(entry.codeNumber).value_or(kNotTotalled);
}

// The category an entry is totalled under, or kNotTotalled for the carry-over line, transfers
// and codes the book does not know.
int totalledCategory(const store::EntryFields& entry, text::Cp932FileScan& carryOver) {
    const int code = codeOf(entry);
    if (code == kNotTotalled || store::category::isTransfer(code)) return kNotTotalled;
    if (code == store::category::kIncome && carryOver.occursIn(entry.head)) return kNotTotalled;
    return code;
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
// hundreds of thousands of times, and one decoding serves every month a thread writes (callgrind,
// rangeReport of `mozura-cli report 1701 2612` on the 40-year book: 396.7 M → 349.3 M
// instructions against a decoding per month). A slot is chosen by the item's size and first
// and last eight bytes, which are the whole item up to 16 bytes, so that only a longer item
// compares its bytes; items that share a slot decode again. The look-up and copy of each item:
// about 5.3 M → 2.7 M instructions against a slot holding the bytes as a QByteArray
// (callgrind, BM_RangeReport12).
class ItemTexts {
public:
    // Units an item may write beyond its text.
    static constexpr qsizetype kSlack = 16;

    // The item's text written from `out` on, where the place holds the item's bytes plus kSlack
    // units; returns where the text ends.
    char16_t* write(QByteArrayView item, char16_t* out) {
        const Key key = keyOf(item);
        Slot& slot = slots_[slotOf(key)];
        const bool isShort = item.size() <= kShort;
        if (!(slot.key == key) ||
            (!isShort && std::memcmp(slot.bytes.data(), item.data(), size_t(item.size())) != 0))
            fill(slot, key, item);
        if (!isShort) return std::copy_n(slot.longText.utf16(), slot.longText.size(), out);
        // A whole slot's worth at once, the place after the text being overwritten later.
        std::memcpy(out, slot.shortText.data(), sizeof slot.shortText);
        return out + slot.length;
    }

private:
    static constexpr qsizetype kShort = 16;  // bytes, and units their text takes at most
    static_assert(kShort <= kSlack);
    struct Key {
        std::uint64_t first = 0;  // of a shorter item, every byte, some of them twice
        std::uint64_t last = 0;   // zero for an item shorter than 8 bytes
        qsizetype size = -1;      // no item
        bool operator==(const Key&) const = default;
    };
    struct Slot {
        Key key;
        std::array<char16_t, kShort> shortText{};
        qsizetype length = 0;  // of shortText
        QByteArray bytes;      // an item longer than kShort bytes, and its text
        QString longText;
    };

    // Loads that overlap rather than a copy of a varying size, which calls memcpy (callgrind,
    // BM_CliReportTenYears: 350.9 M → 342.1 M instructions).
    static Key keyOf(QByteArrayView item) {
        Key key;
        key.size = item.size();
        const auto* const bytes = reinterpret_cast<const unsigned char*>(item.data());
        if (item.size() >= 8) {
            std::memcpy(&key.first, bytes, 8);
            std::memcpy(&key.last, bytes + item.size() - 8, 8);
        } else if (item.size() >= 4) {
            std::uint32_t low, high;
            std::memcpy(&low, bytes, 4);
            std::memcpy(&high, bytes + item.size() - 4, 4);
            key.first = low | std::uint64_t(high) << 32;
        } else if (!item.isEmpty()) {
            key.first = bytes[0] | bytes[item.size() / 2] << 8 | bytes[item.size() - 1] << 16;
        }
        return key;
    }
    static size_t slotOf(const Key& key) {
        const std::uint64_t mixed =
            (key.first * 0x9E3779B97F4A7C15ULL ^ key.last ^ std::uint64_t(key.size)) *
            0xC2B2AE3D27D4EB4FULL;
        return size_t(mixed >> (64 - kSlotBits));
    }
    static void fill(Slot& slot, const Key& key, QByteArrayView item) {
        slot.key = key;
        if (item.size() <= kShort) {
            auto* const start = reinterpret_cast<QChar*>(slot.shortText.data());
            slot.length = text::decodeCp932To(item, start) - start;
        } else {
            slot.bytes = item.toByteArray();
            slot.longText = text::decodeCp932(item);
        }
    }

    static constexpr int kSlotBits = 12;
    std::vector<Slot> slots_ = std::vector<Slot>(size_t(1) << kSlotBits);
};

// An amount as written. Digits, as nearly every amount is, are their own characters.
char16_t* writeAmount(QByteArrayView amount, char16_t* out) {
    char16_t* next = out;
    for (const char byte : amount) {
        if (unsigned(byte - '0') > 9)
            return reinterpret_cast<char16_t*>(
                text::decodeCp932To(amount, reinterpret_cast<QChar*>(out)));
        *next++ = char16_t(byte);
    }
    return next;
}

// One category's details of a month, "item(amount)" for each entry, the item being the head
// without its day: written while the files are read, the buffer kept from month to month, where
// a list of the entries' fields and a second pass over it took more (callgrind,
// BM_RangeReport12: 34.6 M → 30.7 M instructions).
class DetailText {
public:
    // Room for the details of a file of `bytes` bytes, made before its entries are added: an
    // entry's text takes no more units than its record's bytes, whose quotes or commas
    // outnumber the parentheses (callgrind, BM_RangeReport12: 30.7 M → 29.9 M instructions).
    void makeRoom(qsizetype bytes) {
        const qsizetype most = bytes + ItemTexts::kSlack;
        if (capacity_ - size_ < most) grow(size_ + most);
    }
    void add(QByteArrayView item, QByteArrayView amount, ItemTexts& items) {
        char16_t* next = items.write(item, data_.get() + size_);
        *next++ = u'(';
        next = writeAmount(amount, next);
        *next++ = u')';
        size_ = next - data_.get();
    }
    QStringView text() const { return {data_.get(), size_}; }
    void clear() { size_ = 0; }

private:
    void grow(qsizetype needed) {
        capacity_ = std::max(needed, 2 * capacity_);
        auto data = std::make_unique_for_overwrite<char16_t[]>(size_t(capacity_));
        std::copy_n(data_.get(), size_, data.get());
        data_ = std::move(data);
    }

    std::unique_ptr<char16_t[]> data_;
    qsizetype size_ = 0;
    qsizetype capacity_ = 0;
};

using MonthDetails = std::array<DetailText, kLastTotalled + 1>;  // index 1..14

// What writing the details keeps from month to month: the buffers and the decoded items.
struct DetailWriting {
    MonthDetails details;
    ItemTexts items;
};

// A month's files as read, account by account.
struct MonthFiles {
    text::MonthKey month;
    std::vector<QByteArray> files;
};

MonthFiles readMonth(const store::DataDir& dir, const text::MonthKey& month) {
    MonthFiles read{month, {}};
    for (int account = 0; account <= kHighestAccount; ++account) {
        store::MonthRead file = store::readMonthFile(dir, store::accountCode(account), month);
        if (file.exists && file.readable) read.files.push_back(std::move(file.bytes));
    }
    return read;
}

// The month's totals over every account; its details too, unless `writing` is null.
MonthTotals totalMonth(const MonthFiles& read, DetailWriting* writing) {
    MonthTotals sums;
    MonthDetails* const details = writing ? &writing->details : nullptr;
    if (details)
        for (DetailText& d : *details) d.clear();
    for (const QByteArray& bytes : read.files) {
        text::Cp932FileScan carryOver(carryOverWord(), bytes);
        if (details)
            for (DetailText& d : *details) d.makeRoom(bytes.size());
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            const int c = whole ? totalledCategory(entry, carryOver) : kNotTotalled;
            if (c == kNotTotalled) return;
            sums.totals[c] += entry.amountValue();
            if (details) (*details)[c].add(withoutDay(entry.head), entry.amount, writing->items);
        });
    }
    for (int c = store::category::kIncome + 1; c <= kLastTotalled; ++c)
        sums.expenses += sums.totals[c];
    return sums;
}

// Appended piece by piece: the details run long, and each temporary would copy them again.
void appendDetailBlock(QString& out, const text::MonthKey& month, const QStringList& names,
                       const MonthTotals& totals, const MonthDetails& details) {
    out += QStringLiteral("【項　目　　小計】");
    out += monthTitle(month);
    out += kLineEnd;
    for (int k = 1; k <= kLastTotalled; ++k) {
        out += u'【';
        out += nameColumn(names.value(k - 1));
        out += numberColumn(totals.totals[k], 8);
        out += QStringLiteral("】:");
        out += details[k].text();
        out += kLineEnd;
    }
    out += QStringLiteral("支出計 ");
    out += groupedThousands(totals.expenses);
    out += kLineEnd;
    out += kLineEnd;
}

// A month totalled, with its part of the report in the detail layout.
struct MonthReport {
    MonthTotals totals;
    QString block;
};

MonthReport reportMonth(const MonthFiles& read, ReportLayout layout, const QStringList& names) {
    if (layout == ReportLayout::Summary) return {totalMonth(read, nullptr), {}};
    // The thread's own, kept over the months and reports it writes.
    thread_local DetailWriting writing;
    MonthReport month{totalMonth(read, &writing), {}};
    appendDetailBlock(month.block, read.month, names, month.totals, writing.details);
    return month;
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
    // Each month totalled, and its block written, on the scan thread while the next months
    // are read; the blocks joined once their size is known (medians of interleaved runs, load
    // 3 to 11: BM_RangeReport12 6.2 → 4.2 ms, BM_CliReportTenYears 60 → 42 ms).
    std::vector<QString> blocks;
    OrderedWork<MonthFiles, MonthReport> work(
        [&](MonthFiles& read) { return reportMonth(read, layout, names); },
        [&](MonthFiles& read, MonthReport& month) {
            const MonthTotals& totals = month.totals;
            report.sums.push_back(
                {read.month, {totals.totals.begin() + 1, totals.totals.end()}, totals.expenses});
            if (layout == ReportLayout::Detail) {
                blocks.push_back(std::move(month.block));
            } else {
                table.add(read.month, totals);
            }
        });
    int year = range.firstYear;
    int month = range.firstMonth;
    for (long long at = first; at <= last; at = year * 12LL + month) {
        ++report.months;
        const text::MonthKey key = keyOf(year, month);
        if (progress) progress(key.year + u'/' + key.month + QStringLiteral("処理中"));
        work.add(readMonth(dir, key));
        if (++month == 13) {
            month = 1;
            ++year;
        }
    }
    work.finish();
    qsizetype size = 0;
    for (const QString& block : blocks) size += block.size();
    report.text.reserve(size);
    for (const QString& block : blocks) report.text += block;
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
