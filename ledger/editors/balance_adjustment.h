#pragma once

#include <QDate>
#include <optional>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/status.h"

namespace ledger {

// The balance of an account in a month up to now: the closing balance of its month file, or
// what the month opens with where it has none; nothing when a file cannot be read.
std::optional<double> presentBalance(const Book& book, int account, const text::MonthKey& month);

// Books the difference between the balance the account really has and the book's as one
// entry 「残高調整」 of today, so that the history stays a chain of entries: income when the
// real balance is higher, 雑費 when it is lower (code 14 where no category has that name);
// nothing when they agree.
struct Adjustment {
    store::Status status;
    double before = 0;
    double difference = 0;
    std::vector<WrittenFile> written;  // what the entry booked changed
};
Adjustment adjustBalance(const Book& book, const QDate& today, int account, double real);

// 「残高調整 +1500 を記入しました（残高 12000）」, or that the balance already agrees.
QString adjustmentMessage(const Adjustment& adjustment, double real);

}  // namespace ledger
