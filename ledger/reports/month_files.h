#pragma once

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace ledger {

// The month file of every account that has a readable one, account by account, as its bytes.
template <typename Visit>  // void(QByteArrayView bytes)
void forEachMonthFile(const store::DataDir& dir, const text::MonthKey& month, Visit visit) {
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (read.exists && read.readable) visit(QByteArrayView(read.bytes));
    }
}

}  // namespace ledger
