/*
 * Sums a month's amounts by category over the accounts. Month files become entry lists per
 * account, carry-over lines are left out, and the rest go into a total per code and one for
 * spending. One overload takes lists already read, the other reads them first.
 */
#include "ledger/category_totals.h"

#include <cmath>

#include "ledger/book.h"
#include "store/account_file.h"
#include "text/number.h"

namespace ledger {

std::vector<AccountMonth> monthOfEveryAccount(const store::DataDir& dir,
                                              const text::MonthKey& month) {
    std::vector<AccountMonth> accounts;
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        // An account without a readable month file gets no element, so a position in the result is
        // not an account number.
        if (!read.exists || !read.readable) continue;
        accounts.push_back({account, store::parseEntries(read.content)});
    }
    return accounts;
}

bool mentionsCarryOver(const store::Entry& entry) {
    // Matches the word anywhere in the head, while isCarryOverLike tests only the end.
    return entry.head.contains(QStringLiteral("繰越"));
}

std::optional<int> categoryCodeOf(const store::Entry& entry) {
    const double value = text::valueOf(entry.code);
    // Tested before the cast so that it drops no fraction: 3.5 fails the floor test, 0 the range
    // test.
    if (value < 1 || value > store::category::kCount || value != std::floor(value)) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

void CategoryTotals::add(const store::Entry& entry) {
    const auto code = categoryCodeOf(entry);
    if (!code) return;
    const double amount = text::valueOf(entry.amount);
    // Indexed by the code itself, not by code - 1.
    byCode[*code] += amount;
    if (store::category::isSpending(*code)) spending += amount;
}

CategoryTotals totalsByCategory(const std::vector<AccountMonth>& accounts) {
    CategoryTotals totals;
    for (const AccountMonth& account : accounts)
        for (const store::Entry& entry : account.entries)
            if (!mentionsCarryOver(entry)) totals.add(entry);
    return totals;
}

CategoryTotals totalsByCategory(const store::DataDir& dir, const text::MonthKey& month) {
    return totalsByCategory(monthOfEveryAccount(dir, month));
}

}  // namespace ledger
