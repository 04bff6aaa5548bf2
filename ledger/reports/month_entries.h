#pragma once

#include <type_traits>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace ledger {

// Every entry of the month in the files of every account, account by account, as views into
// each file's text; a file that does not exist or cannot be read is passed over, and one cut
// short gives the entries before the fault. A visit that takes an account number first is
// told the entry's account.
template <typename Visit>
void forEachEntryOfMonth(const store::DataDir& dir, const text::MonthKey& month, Visit visit) {
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (!read.exists || !read.readable) continue;
        if constexpr (std::is_invocable_v<Visit, int, const store::EntryView&>)
            store::forEachEntry(read.content,
                                [&](const store::EntryView& entry) { visit(account, entry); });
        else
            store::forEachEntry(read.content, visit);
    }
}

}  // namespace ledger
