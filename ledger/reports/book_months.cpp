#include "ledger/reports/book_months.h"

#include <array>
#include <bit>
#include <cstdint>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/book_files.h"
#include "text/number.h"

namespace ledger {

// Months read from the names' digits, the keys made from numbers rather than compared as text
// (callgrind, BM_CliHistoryTwoYears: 125.5 M → 11.6 M instructions besides listing the names),
// the names taken unsorted (94.1 M → 78.2 M), each read where the listing holds it, no name
// copied, no map searched (60.1 M → 56.5 M).
std::optional<MonthsByAccount> monthsWithFiles(const store::DataDir& dir) {
    // One bit a calendar month from January 1990, the first a two-digit year names, so the
    // months come out sorted and a month named twice once (BM_CliHistoryTwoYears, sorting lists
    // of numbers: 56.5 M → 54.4 M instructions).
    constexpr int kMonthsNamed = 100 * 12;
    using MonthBits = std::array<std::uint64_t, (kMonthsNamed + 63) / 64>;
    std::array<MonthBits, kHighestAccount + 1> found{};
    const auto digits = [](QChar tens, QChar ones) {
        return (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0');
    };
    const bool listed = store::visitMonthFileNames(dir, [&](QStringView name) {
        const int account = digits(name[1], name[2]);
        if (account > kHighestAccount) return;
        const int month = digits(name[5], name[6]);
        if (month < 1 || month > 12) return;
        const int yy = digits(name[3], name[4]);
        const int slot = (yy < 90 ? yy + 10 : yy - 90) * 12 + month - 1;
        found[std::size_t(account)][std::size_t(slot / 64)] |= std::uint64_t(1) << (slot % 64);
    });
    if (!listed) return std::nullopt;
    // Shared by every key rather than made for each.
    std::array<QString, 100> twoDigits;
    for (int n = 0; n < 100; ++n) twoDigits[std::size_t(n)] = text::twoDigit(n);
    MonthsByAccount months;
    for (int account = 0; account <= kHighestAccount; ++account) {
        const MonthBits& bits = found[std::size_t(account)];
        std::size_t count = 0;
        for (const std::uint64_t word : bits) count += std::size_t(std::popcount(word));
        if (count == 0) continue;
        std::vector<text::MonthKey>& keys = months[account];
        keys.reserve(count);
        for (std::size_t at = 0; at < bits.size(); ++at)
            for (std::uint64_t word = bits[at]; word != 0; word &= word - 1) {
                const int slot = int(at * 64) + std::countr_zero(word);
                keys.push_back({twoDigits[std::size_t((slot / 12 + 90) % 100)],
                                twoDigits[std::size_t(slot % 12 + 1)]});
            }
    }
    return months;
}

QString unlistedMessage(const store::DataDir& dir) {
    const QString directory = dir.directory();
    return QStringLiteral("データディレクトリ（%1）が読めません")
        .arg(directory.isEmpty() ? QStringLiteral("現在のディレクトリ") : directory);
}

std::vector<text::MonthKey> monthsBetween(const text::MonthKey& first, const text::MonthKey& last) {
    std::vector<text::MonthKey> months;
    const int end = text::calendarMonth(last);
    for (text::MonthKey month = first; text::calendarMonth(month) <= end;
         month = text::monthUp(month)) {
        months.push_back(month);
        // "99" steps to "00": past 2089 the calendar starts again at 1990.
        if (text::calendarMonth(text::monthUp(month)) < text::calendarMonth(month)) break;
    }
    return months;
}

QString reportedAccountName(const std::optional<QStringList>& names, int account) {
    if (const auto name = names ? store::accountName(*names, account) : std::nullopt) return *name;
    if (account == 0) return store::cashName();
    return QStringLiteral("口座") + store::accountCode(account);
}

}  // namespace ledger
