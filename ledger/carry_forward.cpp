#include "ledger/carry_forward.h"

#include "ledger/month_range.h"
#include "store/balance_file.h"
#include "store/month_file.h"

namespace ledger {

std::optional<double> monthClosingBalance(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month, double fallback) {
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists) return fallback;
    if (!read.readable) return std::nullopt;
    return store::closingBalance(store::parseEntries(read.content));
}

store::Status carryOverRewrite(const store::DataDir& dir, const QString& account,
                               const text::MonthKey& month, double balance) {
    const QString path = store::monthFilePath(dir, account, month);
    const store::MonthRead read = store::readMonthFile(dir, account, month);
    if (!read.exists) {
        return store::replaceText(*dir.fs, path,
                                  store::entryLine(store::carryOverEntry(month.month, balance)));
    }
    if (!read.readable) return store::Status::failure(store::unreadableMessage(path));
    const store::Entry carried = store::carryOverEntry(month.month, balance);
    QString content;
    for (store::Entry entry : store::parseEntries(read.content)) {
        if (entry.isCarryOver()) entry.amount = carried.amount;
        content += store::entryLine(entry);
    }
    return store::replaceText(*dir.fs, path, content);
}

store::Status carryForward(const Book& book, const QString& account, const text::MonthKey& from) {
    const int last = text::calendarMonth(book.current);
    text::MonthKey month = from;
    if (!monthInRange(month)) return store::Status::failure(monthRangeMessage());
    if (text::calendarMonth(month) > last) return store::Status::success();
    double balance = 0;
    for (;;) {
        const auto closing = monthClosingBalance(book.dir, account, month, balance);
        if (!closing) {
            return store::Status::failure(
                store::unreadableMessage(store::monthFilePath(book.dir, account, month)));
        }
        balance = *closing;
        if (text::calendarMonth(month) >= last) return store::writeBalance(book.dir, account, balance);
        month = text::monthUp(month);
        const store::Status rewritten = carryOverRewrite(book.dir, account, month, balance);
        if (!rewritten) return rewritten;
    }
}

}  // namespace ledger
