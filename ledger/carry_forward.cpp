#include "ledger/carry_forward.h"

#include <cstring>
#include <tuple>
#include <vector>

#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/category_code.h"
#include "store/entry_reader.h"
#include "store/fields.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

// The running balance after the last whole entry of a month's bytes; a record whose head
// lies in one of the spans, sorted and apart, counts with the amount given instead of its own.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
};
double closingBalance(QByteArrayView bytes, const std::vector<Span>& replaced = {},
                      double replacedAmount = 0) {
    double balance = 0;
    auto span = replaced.begin();
    store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
        if (!whole) return;
        const qsizetype at = entry.head.data() - bytes.data();
        while (span != replaced.end() && span->to <= at) ++span;
        const bool inSpan = span != replaced.end() && span->from <= at;
        const double value = inSpan ? replacedAmount : entry.amountValue();
        balance += entry.bringsMoneyIn() ? value : -value;
    });
    return balance;
}

// A rewritten month and its closing balance, taken from the bytes written rather than read
// back from the disk.
struct Rewritten {
    store::Status status;
    double closing = 0;
};

// The bytes of a month with its carry-over amounts set, and the lines that were rewritten.
struct CarriedOver {
    QByteArray bytes;
    std::vector<Span> lines;
};

// Where the line from `start` ends (before its line end) and where the next one begins.
std::pair<qsizetype, qsizetype> lineEnds(QByteArrayView bytes, qsizetype start) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    qsizetype next = end;
    if (next < bytes.size() && bytes[next++] == '\r' && next < bytes.size() && bytes[next] == '\n')
        ++next;
    return {end, next};
}

qsizetype fieldCount(QByteArrayView line) {
    store::ByteFieldReader reader(line);
    qsizetype count = 0;
    for (; !reader.atEnd(true); ++count) reader.nextView();
    return count;
}

// Where the carry-over word's bytes first stand from `from` on, or -1. memchr looks for its
// last byte, 'z' in ASCII and the trail byte of one character in each row, which few lines
// hold, and the three before it are compared where it stands (callgrind, BM_Register480/2000:
// 602 M → 244 M instructions, of which QByteArray::indexOf took 361 M; CarryForward120:
// 18.2 M → 7.5 M).
qsizetype findCarryOverWord(QByteArrayView bytes, qsizetype from) {
    static const QByteArray word = *text::encodeCp932(QStringLiteral("繰越"));
    const qsizetype before = word.size() - 1;
    for (qsizetype at = from + before; at < bytes.size(); ++at) {
        const void* last = std::memchr(bytes.data() + at, word.back(), size_t(bytes.size() - at));
        if (!last) return -1;
        at = static_cast<const char*>(last) - bytes.data();
        if (std::memcmp(bytes.data() + at - before, word.constData(), size_t(before)) == 0)
            return at - before;
    }
    return -1;
}

// The month with the amount of each carry-over record set; a line that holds one whole
// record is rewritten only when that record is a carry-over, and every other byte is kept as
// read. A line can only be one when its bytes hold the word's.
std::optional<CarriedOver> withCarryOver(const QByteArray& old, const QString& amount) {
    CarriedOver out;
    qsizetype line = 0, fieldsBefore = 0, kept = 0;
    for (qsizetype hit = findCarryOverWord(old, 0); hit >= 0; hit = findCarryOverWord(old, line)) {
        auto [end, next] = lineEnds(old, line);
        while (hit >= end) {
            fieldsBefore += fieldCount(QByteArrayView(old).sliced(line, end - line));
            line = next;
            std::tie(end, next) = lineEnds(old, line);
        }
        const QByteArrayView text = QByteArrayView(old).sliced(line, end - line);
        const qsizetype fields = fieldCount(text);
        const bool wholeRecord = fieldsBefore % 3 == 0 && fields == 3;
        fieldsBefore += fields;
        store::EntryFields record;
        store::ByteFieldReader reader(text);
        if (wholeRecord) {
            record.head = reader.nextView();
            record.code = reader.nextView();
        }
        if (wholeRecord && record.isCarryOver()) {
            const auto bytes = text::encodeCp932(
                store::entryLine({record.headText(), text::decodeCp932(record.code), amount}));
            if (!bytes) return std::nullopt;
            if (out.lines.empty()) out.bytes.reserve(old.size() + bytes->size());
            out.bytes += QByteArrayView(old).sliced(kept, line - kept);
            out.bytes += *bytes;
            out.lines.push_back({line, end});
            kept = next;
        }
        line = next;
    }
    if (out.lines.empty()) return CarriedOver{old, {}};
    out.bytes += QByteArrayView(old).sliced(kept);
    return out;
}

Rewritten rewriteCarryOver(const store::DataDir& dir, const QString& account,
                           const text::MonthKey& month, double balance) {
    const store::MonthRead file = store::readMonthFile(dir, account, month);
    const store::Entry carried = store::carryOverEntry(month.month, balance);
    if (!file.exists)
        return {store::createText(*dir.fs, file.path, store::entryLine(carried)), balance};
    if (!file.readable) return {store::Status::failure(store::unreadableMessage(file.path))};
    const QByteArray& old = file.bytes;
    const auto rewritten = withCarryOver(old, carried.amount);
    if (!rewritten) return {store::Status::failure(store::writeFailedMessage(file.path))};
    // A month that already carries the balance is not written, so that carrying forward a
    // chain that agrees (as recovery does) needs no space on the disk.
    if (rewritten->bytes != old)
        if (const store::Written written = dir.fs->replace(file.path, rewritten->bytes); !written)
            return {store::writeStatus(file.path, written)};
    return {store::Status::success(),
            closingBalance(old, rewritten->lines, text::valueOf(carried.amount))};
}

}  // namespace

std::optional<double> monthClosingBalance(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month, double fallback) {
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists) return fallback;
    if (!read.readable) return std::nullopt;
    return closingBalance(read.bytes);
}

store::Status carryOverRewrite(const store::DataDir& dir, const QString& account,
                               const text::MonthKey& month, double balance) {
    return rewriteCarryOver(dir, account, month, balance).status;
}

Opening openingBalance(const Book& book, const QString& account, const text::MonthKey& month) {
    const int last = text::calendarMonth(book.current);
    for (text::MonthKey later = text::monthUp(month); text::calendarMonth(later) <= last;
         later = text::monthUp(later)) {
        const store::MonthRead read = store::readMonthFile(book.dir, account, later);
        if (!read.exists) continue;
        if (!read.readable) return {store::Status::failure(store::unreadableMessage(read.path))};
        std::optional<double> carried;
        store::readEntries(read.bytes, [&](const store::EntryFields& entry, bool) {
            if (!carried && entry.isCarryOver()) carried = entry.amountValue();
        });
        return {{}, carried.value_or(0)};
    }
    return {{}, store::readBalance(book.dir, account).value_or(0)};
}

store::Status carryForward(const Book& book, const QString& account, const text::MonthKey& from) {
    const int last = text::calendarMonth(book.current);
    text::MonthKey month = from;
    if (const store::Status usable = checkMonth(month); !usable) return usable;
    if (text::calendarMonth(month) > last) return store::Status::success();
    const auto closing = monthClosingBalance(book.dir, account, month, 0);
    if (!closing) {
        return store::Status::failure(
            store::unreadableMessage(store::monthFilePath(book.dir, account, month)));
    }
    double balance = *closing;
    while (text::calendarMonth(month) < last) {
        month = text::monthUp(month);
        const Rewritten rewritten = rewriteCarryOver(book.dir, account, month, balance);
        if (!rewritten.status) return rewritten.status;
        balance = rewritten.closing;
    }
    return store::writeBalance(book.dir, account, balance);
}

int filesRewritten(const Book& book, const text::MonthKey& month) {
    const auto index = [](const text::MonthKey& m) {
        const int yyyymm = text::calendarMonth(m);
        return yyyymm / 100 * 12 + yyyymm % 100;
    };
    const int later = index(book.current) - index(month);
    return later < 0 ? 0 : later + 2;
}

}  // namespace ledger
