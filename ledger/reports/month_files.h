#pragma once

#include <type_traits>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace ledger {

// The month file of every account that has a readable one, account by account, as its bytes.
// A visit that takes an account number first is told the file's account.
template <typename Visit>  // void(QByteArrayView bytes) or void(int account, QByteArrayView bytes)
void forEachMonthFile(const store::DataDir& dir, const text::MonthKey& month, Visit visit) {
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (!read.exists || !read.readable) continue;
        if constexpr (std::is_invocable_v<Visit, int, QByteArrayView>)
            visit(account, QByteArrayView(read.bytes));
        else
            visit(QByteArrayView(read.bytes));
    }
}

}  // namespace ledger
