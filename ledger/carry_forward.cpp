#include "ledger/carry_forward.h"

#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/fields.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

std::optional<double> monthClosingBalance(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month, double fallback) {
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists) return fallback;
    if (!read.readable) return std::nullopt;
    return store::closingBalance(store::parseEntries(read.content));
}

namespace {

// A rewritten month and its closing balance, taken from the text written rather than read
// back from the disk.
struct Rewritten {
    store::Status status;
    double closing = 0;
};

// The month with the amount of each carry-over record set; a line that holds one whole
// record is rewritten only when that record is a carry-over, every other line keeps its
// bytes.
QString withCarryOver(const QString& content, const QString& amount) {
    QString out;
    out.reserve(content.size() + 8);
    qsizetype fieldsBefore = 0;
    for (const store::RawLine& line : store::splitLinesWithEnds(content)) {
        const QStringList fields = store::splitFields(line.text);
        const bool wholeRecord = fieldsBefore % 3 == 0 && fields.size() == 3;
        fieldsBefore += fields.size();
        if (wholeRecord && store::Entry{fields[0], fields[1], {}}.isCarryOver())
            out += store::entryLine({fields[0], fields[1], amount});
        else
            out += line.text + line.end;
    }
    return out;
}

Rewritten rewriteCarryOver(const store::DataDir& dir, const QString& account,
                           const text::MonthKey& month, double balance) {
    const QString path = store::monthFilePath(dir, account, month);
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (read.exists && !read.readable) {
        return {store::Status::failure(store::unreadableMessage(path))};
    }
    const store::Entry carried = store::carryOverEntry(month.month, balance);
    if (!read.exists) return {store::createText(*dir.fs, path, store::entryLine(carried)), balance};
    const QString content = withCarryOver(read.content, carried.amount);
    const store::Status status = store::replaceText(*dir.fs, path, content);
    return {status, store::closingBalance(store::parseEntries(content))};
}

}  // namespace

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
