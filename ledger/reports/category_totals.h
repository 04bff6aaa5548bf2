#pragma once

#include <array>
#include <optional>
#include <vector>

#include "store/category_code.h"
#include "store/data_dir.h"
#include "store/month_file.h"
#include "text/cp932_find.h"
#include "text/month.h"
#include "text/number.h"

namespace ledger {

// The entries of one account's month file, in file order.
struct AccountMonth {
    int account = 0;
    std::vector<store::Entry> entries;
};

// Every account from 0 to the highest account number that has a readable month file for the
// month, in account order; accounts without one are left out. A file cut short keeps the
// entries before the fault.
std::vector<AccountMonth> monthOfEveryAccount(const store::DataDir& dir,
                                              const text::MonthKey& month);

// The carry-over line, and any entry whose head mentions 繰越, are no spending or income of
// the month.
bool mentionsCarryOver(const store::Entry& entry);
bool mentionsCarryOver(QStringView head);
// The word looked for in the bytes of a month file, for the readers that total every entry:
// found a file at a time, the category report takes 4.3 M instructions where a search in
// every head took 5.6 M (callgrind, BM_CategoryReport33x200).
const text::Cp932Finder& carryOverWord();

// A whole-number category code from 1 to store::category::kCount; nothing for anything else.
std::optional<int> categoryCodeOf(const store::Entry& entry);
// Defined here so that the readers that look at every entry inline it.
inline std::optional<int> categoryCodeOfValue(double value) {
    if (!(value >= 1 && value <= store::category::kCount)) return std::nullopt;
    // Within the range, cutting towards zero is std::floor, without its cost on every entry.
    const int whole = static_cast<int>(value);
    if (whole != value) return std::nullopt;
    return whole;
}
inline std::optional<int> categoryCodeOf(QStringView code) {
    return categoryCodeOfValue(text::valueOf(code));
}

// A month's amounts summed per category over every account.
struct CategoryTotals {
    std::array<double, store::category::kCount + 1> byCode{};  // index = category code
    double spending = 0;                                       // the spending codes only
    // Entries whose code is no whole number 1..16: in no category, yet the balance counts them.
    int uncountedEntries = 0;
    double uncountedSum = 0;

    // Inline, as the category report adds every entry of the month.
    void add(std::optional<int> category, double amount) {
        if (!category) {
            ++uncountedEntries;
            uncountedSum += amount;
            return;
        }
        byCode[*category] += amount;
        if (store::category::isSpending(*category)) spending += amount;
    }
};

// Every entry but those that mention 繰越 counted, codes outside 1..16 apart.
CategoryTotals totalsByCategory(const std::vector<AccountMonth>& accounts);
CategoryTotals totalsByCategory(const store::DataDir& dir, const text::MonthKey& month);

}  // namespace ledger
