/*
 * Works out month-end balances per account and formats them as a table. balanceHistory fixes the
 * months and sizes the rows first, then closingsOf adds one column per account and raises the
 * totals. Each account's balance runs on from month to month, so the months have to be visited in
 * order. The first unreadable month file ends the whole computation.
 */
#include "ledger/reports/balance_history.h"

#include "ledger/carry_forward.h"
#include "ledger/reports/book_months.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

bool before(const text::MonthKey& a, const text::MonthKey& b) {
    return text::calendarMonth(a) < text::calendarMonth(b);
}

// The closings of one account over the months; false when a month file cannot be read.
bool closingsOf(const store::DataDir& dir, int account, const std::vector<text::MonthKey>& files,
                BalanceHistory& history, store::Status& status) {
    const QString code = store::accountCode(account);
    const text::MonthKey& first = history.months.front();
    double balance = 0;
    // The balance brought into the range: the last month with a file before it.
    for (auto month = files.rbegin(); month != files.rend(); ++month) {
        // Walking back from the newest file, the first month to pass is the nearest one: with
        // files for 2601, 2603 and 2606 and a range from 2605, it is 2603.
        if (!before(*month, first)) continue;
        const auto closing = monthClosingBalance(dir, code, *month, 0);
        if (!closing) {
            status = store::Status::failure(
                store::unreadableMessage(store::monthFilePath(dir, code, *month)));
            return false;
        }
        balance = *closing;
        break;
    }
    for (size_t i = 0; i < history.months.size(); ++i) {
        // The last argument is what a month without a file keeps: after 500 in 2605, a missing
        // 2606 gives 500 again.
        const auto closing = monthClosingBalance(dir, code, history.months[i], balance);
        if (!closing) {
            status = store::Status::failure(
                store::unreadableMessage(store::monthFilePath(dir, code, history.months[i])));
            return false;
        }
        balance = *closing;
        history.closings[i].push_back(balance);
        history.totals[i] += balance;
    }
    return true;
}

}  // namespace

BalanceHistory balanceHistory(const store::DataDir& dir, const text::MonthKey& first,
                              const text::MonthKey& last) {
    BalanceHistory history;
    // Past this check the range holds at least one month, which closingsOf needs to read the front
    // of months.
    if (before(last, first)) {
        history.status = store::Status::failure(QStringLiteral("範囲指定が間違っています"));
        return history;
    }
    const auto files = monthsWithFiles(dir);
    if (!files) {
        history.status = store::Status::failure(unlistedMessage(dir));
        return history;
    }
    history.months = monthsBetween(first, last);
    history.closings.resize(history.months.size());
    history.totals.resize(history.months.size());
    const auto names = store::readAccountNames(dir);
    for (const auto& [account, months] : *files) {
        // The months are oldest first and never empty, since monthsWithFiles adds an account only
        // when it has found a month.
        if (before(last, months.front())) continue;
        if (!closingsOf(dir, account, months, history, history.status)) return history;
        // Added once its closings are complete, so an account's position here matches its column
        // in each row of closings.
        history.accounts.push_back({account, reportedAccountName(names, account)});
    }
    return history;
}

// With 現金 at 500 and 銀行 at 300, the line for 2612 holds 2612, 500, 300 and 800.
QStringList historyLines(const BalanceHistory& history) {
    QStringList heading{QStringLiteral("yymm")};
    for (const HistoryAccount& account : history.accounts) heading.append(account.name);
    heading.append(QStringLiteral("合計"));
    QStringList lines{heading.join(u'\t')};
    for (size_t i = 0; i < history.months.size(); ++i) {
        QStringList cells{history.months[i].key()};
        for (double closing : history.closings[i]) cells.append(text::plainNumber(closing));
        cells.append(text::plainNumber(history.totals[i]));
        lines.append(cells.join(u'\t'));
    }
    return lines;
}

}  // namespace ledger
