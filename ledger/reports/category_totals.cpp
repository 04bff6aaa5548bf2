#include "ledger/reports/category_totals.h"

#include "ledger/book.h"
#include "ledger/reports/month_entries.h"
#include "store/account_file.h"
#include "text/number.h"
#include "text/substring.h"

namespace ledger {

std::vector<AccountMonth> monthOfEveryAccount(const store::DataDir& dir,
                                              const text::MonthKey& month) {
    std::vector<AccountMonth> accounts;
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        if (!read.exists || !read.readable) continue;
        accounts.push_back({account, store::parseEntriesUpToFault(read.content).entries});
    }
    return accounts;
}

bool mentionsCarryOver(const store::Entry& entry) {
    return mentionsCarryOver(entry.head);
}

bool mentionsCarryOver(QStringView head) {
    return text::containsText(head, u"繰越");
}

std::optional<int> categoryCodeOf(const store::Entry& entry) {
    return categoryCodeOf(entry.code);
}

void CategoryTotals::add(QStringView code, QStringView amount) {
    const auto category = categoryCodeOf(code);
    const double value = text::valueOf(amount);
    if (!category) {
        ++uncountedEntries;
        uncountedSum += value;
        return;
    }
    byCode[*category] += value;
    if (store::category::isSpending(*category)) spending += value;
}

CategoryTotals totalsByCategory(const std::vector<AccountMonth>& accounts) {
    CategoryTotals totals;
    for (const AccountMonth& account : accounts)
        for (const store::Entry& entry : account.entries)
            if (!mentionsCarryOver(entry)) totals.add(entry.code, entry.amount);
    return totals;
}

// Sums straight from each file's text, as opening the window does it every time.
CategoryTotals totalsByCategory(const store::DataDir& dir, const text::MonthKey& month) {
    CategoryTotals totals;
    forEachEntryOfMonth(dir, month, [&](const store::EntryView& entry) {
        if (!mentionsCarryOver(entry.head)) totals.add(entry.code, entry.amount);
    });
    return totals;
}

}  // namespace ledger
