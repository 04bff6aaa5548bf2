#include "ledger/carry_forward.h"

#include <tuple>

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

// The running balance after the last whole entry of a month's text.
double closingBalance(const QString& text) {
    double balance = 0;
    store::forEachEntry(text, [&](const store::EntryView& entry) {
        const double value = text::valueOf(entry.amount);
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

// A month file as read and as rewritten: its bytes, and its text decoded from them.
struct MonthText {
    QByteArray bytes;
    QString text;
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

// The month with the amount of each carry-over record set; a line that holds one whole
// record is rewritten only when that record is a carry-over. Only such lines are encoded,
// every other byte is kept as read; a line can only be one when it holds the word.
std::optional<MonthText> withCarryOver(const MonthText& old, const QString& amount) {
    static const QString word = QStringLiteral("繰越");
    MonthText out;
    qsizetype textLine = 0, byteLine = 0, fieldsBefore = 0;
    qsizetype textKept = 0, bytesKept = 0;
    for (qsizetype hit = old.text.indexOf(word); hit >= 0; hit = old.text.indexOf(word, textLine)) {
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
            const QString line = store::entryLine({fields[0], fields[1], amount});
            const auto bytes = text::encodeCp932(line);
            if (!bytes) return std::nullopt;
            if (textKept == 0) {
                out.text.reserve(old.text.size() + line.size());
                out.bytes.reserve(old.bytes.size() + bytes->size());
            }
            out.text += QStringView(old.text).sliced(textKept, textLine - textKept);
            out.text += line;
            out.bytes += QByteArrayView(old.bytes).sliced(bytesKept, byteLine - bytesKept);
            out.bytes += *bytes;
            textKept = next;
            bytesKept = byteNext;
        }
        textLine = next;
        byteLine = byteNext;
    }
    if (textKept == 0) return old;
    out.text += QStringView(old.text).sliced(textKept);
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
    if (!dir.fs->replace(path, rewritten->bytes))
        return {store::Status::failure(store::writeFailedMessage(path))};
    return {store::Status::success(), closingBalance(rewritten->text)};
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
