#include "ledger/reports/book_months.h"

#include <algorithm>
#include <array>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/book_files.h"
#include "text/number.h"

namespace ledger {

// Sorted as calendar months (yyyymm) read from the names' digits, the century of each two-digit
// year worked out once, and the keys made from the numbers sorted, where a comparison read both
// keys (callgrind, BM_CliHistoryTwoYears: 125.5 M → 11.6 M instructions besides listing the
// names). The names come unsorted, as the months are sorted here (BM_CliHistoryTwoYears, the
// 15,800 names left unsorted: 94.1 M → 78.2 M instructions). Each name is read where the listing
// holds it and its month goes to its account's slot, no name copied, no map searched
// (BM_CliHistoryTwoYears: 60.1 M → @AFTER@ M instructions).
std::optional<MonthsByAccount> monthsWithFiles(const store::DataDir& dir) {
    std::array<int, 100> calendarYears{};  // 0 until worked out
    std::array<std::vector<int>, kHighestAccount + 1> found;
    const auto digits = [](QChar tens, QChar ones) {
        return (tens.unicode() - u'0') * 10 + (ones.unicode() - u'0');
    };
    const bool listed = store::visitMonthFileNames(dir, [&](QStringView name) {
        const int account = digits(name[1], name[2]);
        if (account > kHighestAccount) return;
        const int month = digits(name[5], name[6]);
        if (month < 1 || month > 12) return;
        int& year = calendarYears[std::size_t(digits(name[3], name[4]))];
        if (year == 0) year = text::calendarYear(name.sliced(3, 2).toString());
        found[std::size_t(account)].push_back(year * 100 + month);
    });
    if (!listed) return std::nullopt;
    // Shared by every key rather than made for each.
    std::array<QString, 100> twoDigits;
    for (int n = 0; n < 100; ++n) twoDigits[std::size_t(n)] = text::twoDigit(n);
    MonthsByAccount months;
    for (int account = 0; account <= kHighestAccount; ++account) {
        std::vector<int>& list = found[std::size_t(account)];
        if (list.empty()) continue;
        std::sort(list.begin(), list.end());
        // ".d20" and ".D20" of one month are one file.
        list.erase(std::unique(list.begin(), list.end()), list.end());
        std::vector<text::MonthKey>& keys = months[account];
        keys.reserve(list.size());
        for (const int yyyymm : list)
            keys.push_back(
                {twoDigits[std::size_t(yyyymm / 100 % 100)], twoDigits[std::size_t(yyyymm % 100)]});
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
