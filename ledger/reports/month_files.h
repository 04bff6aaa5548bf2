#pragma once

#include "ledger/book.h"
#include "ledger/reports/ordered_work.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace ledger {

// A month file's bytes as read, and whose they are.
struct MonthFile {
    text::MonthKey month;
    int account = 0;
    QByteArray bytes;
};

// The month file of every account that has a readable one, account by account, handed to the
// work.
template <typename Result>
void addMonthFiles(const store::DataDir& dir, const text::MonthKey& month,
                   OrderedWork<MonthFile, Result>& work) {
    for (int account = 0; account <= kHighestAccount; ++account) {
        store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (!read.exists || !read.readable) continue;
        work.add({month, account, std::move(read.bytes)});
    }
}

}  // namespace ledger
