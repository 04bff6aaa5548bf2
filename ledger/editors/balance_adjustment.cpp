/*
 * Brings the book's balance into line with the real one by a single entry. adjustBalance takes the
 * book's figure from presentBalance, subtracts it from the real one and hands the rest to
 * bookEntry. A failure also returns a difference of 0, which adjustmentMessage would word as
 * agreement, so the status has to be checked before that message is shown.
 */
#include "ledger/editors/balance_adjustment.h"

#include <cmath>

#include "ledger/carry_forward.h"
#include "ledger/category_lookup.h"
#include "ledger/entry.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "text/number.h"

namespace ledger {

namespace {

constexpr int kMiscellaneous = 14;

QString adjustmentItem() {
    return QStringLiteral("残高調整");
}

int miscellaneousCode(const store::DataDir& dir) {
    const auto lines = store::readCategoryLines(dir);
    const int named =
        lines ? categoryCode(QStringLiteral("雑費"), store::categoryNames(*lines)) : 0;
    // An unreadable category list gives 0 above. A category of the right name that is not a
    // spending one is passed over too, in favour of the fixed code.
    return store::category::isSpending(named) ? named : kMiscellaneous;
}

}  // namespace

std::optional<double> presentBalance(const Book& book, int account, const text::MonthKey& month) {
    const QString code = store::accountCode(account);
    // The opening balance comes first because the closing balance is worked out from it; without
    // it there is no result.
    const Opening opening = openingBalance(book, code, month);
    if (!opening.status) return std::nullopt;
    return monthClosingBalance(book.dir, code, month, opening.balance);
}

Adjustment adjustBalance(const Book& book, const QDate& today, int account, double real) {
    const text::MonthKey month = text::monthOfDate(today);
    const auto before = presentBalance(book, account, month);
    if (!before)
        return {store::Status::failure(
                    QStringLiteral("口座%1の残高が読めません").arg(store::accountCode(account))),
                0,
                0,
                {}};
    // With 10500 in the book and 12000 in reality this is 1500, booked as income. With 10000 in
    // reality it is -500, booked as spending of 500: the code carries the direction and the amount
    // has no sign.
    const double difference = real - *before;
    if (difference == 0) return {{}, *before, 0, {}};
    const int code = difference > 0 ? store::category::kIncome : miscellaneousCode(book.dir);
    const Booking booking{account,
                          month,
                          {month.month + text::twoDigit(today.day()) + adjustmentItem(),
                           QString::number(code), text::numberToText(std::abs(difference))},
                          -1};
    Registration done = bookEntry(book, month, booking);
    // bookEntry reports a refusal by its beep, which is turned into a failed status here.
    if (done.beep) return {store::Status::failure(done.message), *before, 0, {}};
    return {{}, *before, difference, std::move(done.written)};
}

QString adjustmentMessage(const Adjustment& adjustment, double real) {
    if (adjustment.difference == 0)
        return QStringLiteral("残高は %1 で合っています").arg(text::plainNumber(real));
    // The difference is printed with its own sign, so only the plus has to be added.
    const QString sign = adjustment.difference > 0 ? QStringLiteral("+") : QString();
    return QStringLiteral("%1 %2%3 を記入しました（残高 %4）")
        .arg(adjustmentItem(), sign, text::plainNumber(adjustment.difference),
             text::plainNumber(real));
}

}  // namespace ledger
