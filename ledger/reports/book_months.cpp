#include "ledger/reports/book_months.h"

#include <algorithm>

#include "ledger/book.h"
#include "store/account_file.h"
#include "store/book_files.h"
#include "text/number.h"

namespace ledger {

// Each month sorted by its calendar month worked out once, where a comparison that works both
// out took 74 M of the 229 M instructions of a history over forty years of files (callgrind,
// BM_CliHistoryTwoYears).
std::optional<MonthsByAccount> monthsWithFiles(const store::DataDir& dir) {
    const auto names = store::bookFileNames(dir);
    if (!names) return std::nullopt;
    std::map<int, std::vector<std::pair<int, text::MonthKey>>> found;
    for (const QString& name : *names) {
        if (!store::isMonthFileName(name)) continue;
        const int account = text::valueAsInt(name.sliced(1, 2));
        if (account > kHighestAccount) continue;
        const text::MonthKey month{.year = name.sliced(3, 2), .month = name.sliced(5, 2)};
        if (month.month < u"01" || month.month > u"12") continue;
        found[account].emplace_back(text::calendarMonth(month), month);
    }
    MonthsByAccount months;
    for (auto& [account, list] : found) {
        std::sort(list.begin(), list.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<text::MonthKey>& sorted = months[account];
        sorted.reserve(list.size());
        // ".d20" and ".D20" of one month are one file.
        for (auto& [calendarMonth, month] : list)
            if (sorted.empty() || !(sorted.back() == month)) sorted.push_back(std::move(month));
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
