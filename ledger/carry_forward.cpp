#include "ledger/carry_forward.h"

#include <tuple>
#include <vector>

#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/category_code.h"
#include "store/fields.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

// The running balance after the last whole entry of a month's text; a record whose head lies
// in one of the spans, sorted and apart, counts with the amount given instead of its own.
struct Span {
    qsizetype from = 0;
    qsizetype to = 0;
};
double closingBalance(QStringView text, const std::vector<Span>& replaced = {},
                      double replacedAmount = 0) {
    double balance = 0;
    auto span = replaced.begin();
    store::forEachEntry(text, [&](const store::EntryView& entry) {
        const qsizetype at = entry.head.data() - text.data();
        while (span != replaced.end() && span->to <= at) ++span;
        const bool inSpan = span != replaced.end() && span->from <= at;
        const double value = inSpan ? replacedAmount : text::valueOf(entry.amount);
        balance += store::category::bringsMoneyIn(text::valueOf(entry.code)) ? value : -value;
    });
    return balance;
}

// A rewritten month and its closing balance, taken from the text written rather than read
// back from the disk.
struct Rewritten {
    store::Status status;
    double closing = 0;
};

// A month file as read: its bytes, and its text decoded from them.
struct MonthText {
    QByteArray bytes;
    QString text;
};

// The bytes of a month with its carry-over amounts set, and the lines of its text that were
// rewritten.
struct CarriedOver {
    QByteArray bytes;
    std::vector<Span> lines;
};

// Where the line from `start` ends (before its line end) and where the next one begins, in a
// text or in its CP932 bytes alike: no CP932 character holds a CR or LF.
template <typename Text>
std::pair<qsizetype, qsizetype> lineEnds(const Text& text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    qsizetype next = end;
    if (next < text.size() && text[next++] == '\r' && next < text.size() && text[next] == '\n')
        ++next;
    return {end, next};
}

qsizetype fieldCount(QStringView line) {
    store::FieldReader reader(line);
    qsizetype count = 0;
    for (; !reader.atEnd(true); ++count) reader.nextView();
    return count;
}

// The next place of the carry-over word from `from`: its first character found by the fast
// search for one character, the second checked there.
qsizetype findCarryOverWord(QStringView text, qsizetype from) {
    static constexpr char16_t first = u'繰', second = u'越';
    for (qsizetype at = text.indexOf(QChar(first), from); at >= 0;
         at = text.indexOf(QChar(first), at + 1))
        if (at + 1 < text.size() && text[at + 1] == QChar(second)) return at;
    return -1;
}

// The month with the amount of each carry-over record set; a line that holds one whole
// record is rewritten only when that record is a carry-over. Only such lines are encoded,
// every other byte is kept as read; a line can only be one when it holds the word.
std::optional<CarriedOver> withCarryOver(const MonthText& old, const QString& amount) {
    CarriedOver out;
    qsizetype textLine = 0, byteLine = 0, fieldsBefore = 0;
    qsizetype bytesKept = 0;
    for (qsizetype hit = findCarryOverWord(old.text, 0); hit >= 0;
         hit = findCarryOverWord(old.text, textLine)) {
        qsizetype end = 0, next = 0, byteNext = 0;
        for (;;) {
            std::tie(end, next) = lineEnds(old.text, textLine);
            byteNext = lineEnds(old.bytes, byteLine).second;
            if (hit < end) break;
            fieldsBefore += fieldCount(QStringView(old.text).sliced(textLine, end - textLine));
            textLine = next;
            byteLine = byteNext;
        }
        const QStringList fields = store::splitFields(old.text.sliced(textLine, end - textLine));
        const bool wholeRecord = fieldsBefore % 3 == 0 && fields.size() == 3;
        fieldsBefore += fields.size();
        if (wholeRecord && store::Entry{fields[0], fields[1], {}}.isCarryOver()) {
            const auto bytes = text::encodeCp932(store::entryLine({fields[0], fields[1], amount}));
            if (!bytes) return std::nullopt;
            if (out.lines.empty()) out.bytes.reserve(old.bytes.size() + bytes->size());
            out.bytes += QByteArrayView(old.bytes).sliced(bytesKept, byteLine - bytesKept);
            out.bytes += *bytes;
            out.lines.push_back({textLine, end});
            bytesKept = byteNext;
        }
        textLine = next;
        byteLine = byteNext;
    }
    if (out.lines.empty()) return CarriedOver{old.bytes, {}};
    out.bytes += QByteArrayView(old.bytes).sliced(bytesKept);
    return out;
}

Rewritten rewriteCarryOver(const store::DataDir& dir, const QString& account,
                           const text::MonthKey& month, double balance) {
    const QString path = store::monthFilePath(dir, account, month);
    const store::Entry carried = store::carryOverEntry(month.month, balance);
    MonthText old;
    switch (dir.fs->exists(path)) {
        case store::Existence::absent:
            return {store::createText(*dir.fs, path, store::entryLine(carried)), balance};
        case store::Existence::present:
            if (auto bytes = dir.fs->read(path)) {
                old.bytes = std::move(*bytes);
                break;
            }
            [[fallthrough]];
        case store::Existence::unknown:
            return {store::Status::failure(store::unreadableMessage(path))};
    }
    old.text = text::decodeCp932(old.bytes);
    const auto rewritten = withCarryOver(old, carried.amount);
    if (!rewritten) return {store::Status::failure(store::writeFailedMessage(path))};
    // A month that already carries the balance is not written, so that carrying forward a
    // chain that agrees (as recovery does) needs no space on the disk.
    if (rewritten->bytes != old.bytes)
        if (const store::Written written = dir.fs->replace(path, rewritten->bytes); !written)
            return {store::writeStatus(path, written)};
    return {store::Status::success(),
            closingBalance(old.text, rewritten->lines, text::valueOf(carried.amount))};
}

}  // namespace

std::optional<double> monthClosingBalance(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month, double fallback) {
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists) return fallback;
    if (!read.readable) return std::nullopt;
    return closingBalance(read.content);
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
        if (!read.readable) {
            return {store::Status::failure(
                store::unreadableMessage(store::monthFilePath(book.dir, account, later)))};
        }
        for (const store::Entry& entry : store::parseEntries(read.content))
            if (entry.isCarryOver()) return {{}, text::valueOf(entry.amount)};
        return {};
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
