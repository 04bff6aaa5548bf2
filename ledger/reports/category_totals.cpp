/*
 * Sums one month's entries by category over the accounts, leaving out those whose head mentions
 * 繰越. Two paths lead to CategoryTotals::add: one over entries already decoded, as
 * monthOfEveryAccount returns them, the other straight over the bytes of the month files. Both
 * apply the same rules separately, so a change to what counts in one belongs in the other too.
 */
#include "ledger/reports/category_totals.h"

#include "ledger/book.h"
#include "ledger/reports/month_files.h"
#include "store/account_file.h"
#include "store/entry_reader.h"
#include "text/cp932_find.h"
#include "text/number.h"

namespace ledger {

std::vector<AccountMonth> monthOfEveryAccount(const store::DataDir& dir,
                                              const text::MonthKey& month) {
    std::vector<AccountMonth> accounts;
    for (int account = 0; account <= kHighestAccount; ++account) {
        const store::MonthRead read = store::readMonthFile(dir, store::accountCode(account), month);
        // Skipped accounts leave gaps, so an account's number must be taken from its element and
        // not from the position in the result.
        if (!read.exists || !read.readable) continue;
        accounts.push_back({account, store::decodedEntries(read.bytes, store::CutRecord::dropped)});
    }
    return accounts;
}

bool mentionsCarryOver(const store::Entry& entry) {
    return mentionsCarryOver(entry.head);
}

const text::Cp932Finder& carryOverWord() {
    static const text::Cp932Finder word(QStringLiteral("繰越"));
    return word;
}

bool mentionsCarryOver(QStringView head) {
    return head.contains(u"繰越");
}

std::optional<int> categoryCodeOf(const store::Entry& entry) {
    return categoryCodeOf(entry.code);
}

CategoryTotals totalsByCategory(const std::vector<AccountMonth>& accounts) {
    CategoryTotals totals;
    for (const AccountMonth& account : accounts)
        for (const store::Entry& entry : account.entries)
            if (!mentionsCarryOver(entry))
                totals.add(categoryCodeOf(entry), text::valueOf(entry.amount));
    return totals;
}

// Sums straight from each file's text, as opening the window does it every time.
CategoryTotals totalsByCategory(const store::DataDir& dir, const text::MonthKey& month) {
    CategoryTotals totals;
    forEachMonthFile(dir, month, [&](QByteArrayView bytes) {
        text::Cp932FileScan carryOver(carryOverWord(), bytes);
        // A record that is not whole is left out, in step with CutRecord::dropped on the path over
        // decoded entries.
        store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
            if (whole && !carryOver.occursIn(entry.head))
                totals.add(categoryCodeOfValue(entry.codeNumber), entry.amountValue());
        });
    });
    return totals;
}

}  // namespace ledger
