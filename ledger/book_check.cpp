#include "ledger/book_check.h"

#include <algorithm>
#include <map>

#include "ledger/change/book_change.h"
#include "ledger/head_day.h"
#include "ledger/month_range.h"
#include "ledger/reports/ordered_work.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/book_files.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

// Equal as the files hold them: both written by number to text.
bool sameAmount(double a, double b) {
    return text::numberToText(a) == text::numberToText(b);
}

// What the check needs of a month: each entry's signed amount in file order, and where the
// carry-over lines stand, whose amounts carrying forward replaces.
struct CarryOverLine {
    size_t at;  // index into the amounts
    double found;
    bool income;
};

struct MonthAmounts {
    std::vector<double> amounts;
    std::vector<CarryOverLine> carryOvers;
    QStringList badDayHeads;  // heads whose day is not "01" to "31"
};

// Whether the head has its day: where its first four bytes are ASCII they are its first four
// characters, and its day is read from the bytes; any other head is decoded (callgrind,
// BM_CheckBook120: 8.26 M → 7.58 M instructions).
bool headHasDay(const store::EntryFields& entry) {
    const QByteArrayView head = entry.head;
    if (head.size() >= 4) {
        const auto byte = [&](qsizetype at) { return static_cast<unsigned char>(head[at]); };
        if ((byte(0) | byte(1) | byte(2) | byte(3)) < 0x80) {
            const unsigned tens = byte(2) - unsigned('0');
            const unsigned ones = byte(3) - unsigned('0');
            const unsigned day = tens * 10 + ones;
            return tens <= 9 && ones <= 9 && day >= 1 && day <= 31;
        }
    }
    return hasHeadDay(entry.headText());
}

// The amounts gather in a scratch vector of the thread's, kept over the months it reads, and
// are copied once at their count rather than grown a line at a time (callgrind,
// BM_CheckBook120: 7.58 M → 7.38 M instructions).
MonthAmounts amountsOf(QByteArrayView bytes) {
    thread_local std::vector<double> scratch;
    MonthAmounts month;
    scratch.clear();
    store::readEntries(bytes, [&](const store::EntryFields& entry, bool whole) {
        if (whole && !headHasDay(entry)) month.badDayHeads.append(entry.headText());
        const double value = entry.amountValue();
        const bool income = entry.bringsMoneyIn();
        if (entry.isCarryOver()) month.carryOvers.push_back({scratch.size(), value, income});
        scratch.push_back(income ? value : -value);
    });
    month.amounts.assign(scratch.begin(), scratch.end());
    return month;
}

struct Chain {
    std::vector<text::MonthKey> months;  // oldest first
    std::vector<MonthAmounts> amounts;
};

// The calendar month of each account's oldest month file, from one listing of the book made
// when a chain first meets a month without a file: the last months of a chain rarely do, and
// the listing of a 40-year book holds 16,000 names (peak memory of a start on the 40-year book,
// whose check follows the first frame: 36.7 MiB listing it at once, 35.7 MiB).
class OldestMonths {
public:
    explicit OldestMonths(const store::DataDir& dir) : dir_(dir) {}

    // Nothing for an account without a month file.
    std::optional<int> of(const QString& account) {
        if (!months_) months_ = list();
        const auto found = months_->find(account);
        return found == months_->end() ? std::nullopt : std::optional(found->second);
    }

private:
    std::map<QString, int> list() const {
        std::map<QString, int> oldest;
        const auto names = store::bookFileNames(dir_);
        if (!names) return oldest;
        for (const QString& name : *names) {
            if (!store::isMonthFileName(name)) continue;
            const int month = text::calendarMonth({name.mid(3, 2), name.mid(5, 2)});
            auto [at, added] = oldest.try_emplace(name.mid(1, 2), month);
            if (!added) at->second = std::min(at->second, month);
        }
        return oldest;
    }

    const store::DataDir& dir_;
    std::optional<std::map<QString, int>> months_;
};

// The month files of the account from the current month back to its oldest month file, a
// month without a file passed over (its carry-forward passes the balance through), or back
// `months` month files. Without a known oldest file the chain ends at the first missing month.
std::optional<Chain> readChain(const store::DataDir& dir, const QString& account,
                               const text::MonthKey& current, int months, OldestMonths& oldest,
                               store::Status& status) {
    Chain chain;
    // Each month's amounts found on the scan thread while the months before it are read
    // (medians of interleaved runs, load 3 to 11: BM_CheckBook120 1.67 → 1.47 ms).
    // The start-up check's few months stay on the calling thread: started for them, the scan
    // thread raised a start's peak memory (demo book, medians of 15: 35,632 → 35,744 KB).
    OrderedWork<QByteArray, MonthAmounts> work(
        [](QByteArray& bytes) { return amountsOf(bytes); },
        [&](QByteArray&, MonthAmounts& amounts) { chain.amounts.push_back(std::move(amounts)); },
        months > kStartupCheckMonths ? ScanThread::shared() : nullptr);
    text::MonthKey month = current;
    for (int taken = 0; taken < months;) {
        store::MonthRead read = store::readMonthFile(dir, account, month);
        const text::MonthKey before = text::monthDown(month);
        const bool wraps = text::calendarMonth(before) >= text::calendarMonth(month);
        if (!read.exists) {
            if (wraps) break;
            const std::optional<int> oldestMonth = oldest.of(account);
            if (!oldestMonth || text::calendarMonth(before) < *oldestMonth) break;
            month = before;
            continue;
        }
        if (!read.readable) {
            status = store::Status::failure(
                store::unreadableMessage(store::monthFilePath(dir, account, month)));
            return std::nullopt;
        }
        chain.months.push_back(month);
        work.add(std::move(read.bytes));
        ++taken;
        if (wraps) break;
        month = before;
    }
    work.finish();
    std::reverse(chain.months.begin(), chain.months.end());
    std::reverse(chain.amounts.begin(), chain.amounts.end());
    return chain;
}

double sum(const std::vector<double>& amounts) {
    double total = 0;
    for (double amount : amounts) total += amount;
    return total;
}

// Compares each carry-over line with the balance that carrying forward from the first month
// would write, and returns the closing balance of each month so derived. The sums run in
// file order, as the carry-forward adds them.
std::vector<double> checkChain(const QString& account, const Chain& chain,
                               std::vector<Mismatch>& out) {
    std::vector<double> closings;
    if (chain.amounts.empty()) return closings;
    double closing = sum(chain.amounts.front().amounts);
    closings.push_back(closing);
    for (size_t i = 1; i < chain.months.size(); ++i) {
        const MonthAmounts& month = chain.amounts[i];
        // The balance as the carry-over line holds it once written.
        const double carried = text::valueOf(text::numberToText(closing));
        double derived = 0;
        size_t next = 0;
        for (size_t k = 0; k < month.amounts.size(); ++k) {
            if (next == month.carryOvers.size() || month.carryOvers[next].at != k) {
                derived += month.amounts[k];
                continue;
            }
            const CarryOverLine& line = month.carryOvers[next++];
            if (!sameAmount(line.found, closing))
                out.push_back({account, chain.months[i], false, line.found, closing});
            derived += line.income ? carried : -carried;
        }
        closing = derived;
        closings.push_back(closing);
    }
    return closings;
}

QString accountMonth(const Mismatch& m) {
    return QStringLiteral("口座%1 %2").arg(m.account, m.month.key());
}

}  // namespace

BookCheck checkBook(const store::DataDir& dir, const text::MonthKey& current, int months) {
    BookCheck check;
    if (!checkMonth(current)) return check;
    OldestMonths oldest(dir);
    for (int n = 0; n <= kHighestAccount; ++n) {
        const QString account = store::accountCode(n);
        const QString balancePath = store::balanceFilePath(dir, account);
        const store::Existence existence = dir.fs->exists(balancePath);
        if (existence == store::Existence::absent) continue;
        const auto balance = existence == store::Existence::present
                                 ? store::readBalance(dir, account)
                                 : std::nullopt;
        if (!balance) {
            check.status = store::Status::failure(store::unreadableMessage(balancePath));
            return check;
        }
        const auto chain = readChain(dir, account, current, months, oldest, check.status);
        if (!chain) return check;
        for (size_t i = 0; i < chain->months.size(); ++i)
            for (const QString& head : chain->amounts[i].badDayHeads)
                check.badDays.push_back({account, chain->months[i], head});
        const std::vector<double> closings = checkChain(account, *chain, check.mismatches);
        if (chain->months.empty() || !(chain->months.back() == current)) continue;
        if (!sameAmount(*balance, closings.back()))
            check.mismatches.push_back({account, current, true, *balance, closings.back()});
    }
    return check;
}

ChainClosings chainClosings(const store::DataDir& dir, const QString& account,
                            const text::MonthKey& last) {
    ChainClosings result;
    OldestMonths oldest(dir);
    const auto chain = readChain(dir, account, last, kWholeChain, oldest, result.status);
    if (!chain) return result;
    std::vector<Mismatch> mismatches;
    const std::vector<double> closings = checkChain(account, *chain, mismatches);
    for (size_t i = 0; i < closings.size(); ++i)
        result.months.push_back({chain->months[i], closings[i]});
    return result;
}

QString checkSummary(const BookCheck& check) {
    if (!check.status) return check.status.message;
    if (check.mismatches.empty()) return {};
    QString summary = QStringLiteral("繰越が合いません（") + accountMonth(check.mismatches.front());
    if (check.mismatches.size() > 1)
        summary += QStringLiteral("ほか%1件").arg(check.mismatches.size() - 1);
    return summary + QStringLiteral("）。設定の「繰越の修復」で直せます");
}

QStringList badDayLines(const BookCheck& check) {
    QStringList lines;
    for (const BadDay& bad : check.badDays)
        lines.append(QStringLiteral("口座%1 %2 「%3」: 日が01から31の2桁ではありません")
                         .arg(bad.account, bad.month.key(), bad.head));
    return lines;
}

QString repairQuestion(const BookCheck& check) {
    QString question = QStringLiteral("次の値を入力された明細から計算し直します。\n");
    for (const Mismatch& m : check.mismatches) {
        question += accountMonth(m) +
                    (m.balanceFile ? QStringLiteral(" 残高ファイル ") : QStringLiteral(" 繰越 "));
        question += text::plainNumber(m.found) + QStringLiteral(" → ") +
                    text::plainNumber(m.expected) + u'\n';
    }
    return question + QStringLiteral("よろしいですか？");
}

AppliedChange repairBook(const Book& book, const BookCheck& check) {
    if (!check.status) return {check.status, {}};
    std::map<QString, bool> accounts;
    for (const Mismatch& m : check.mismatches) accounts[m.account] = true;
    OldestMonths oldest(book.dir);
    BookChange change;
    for (const auto& [account, _] : accounts) {
        store::Status status;
        const auto chain = readChain(book.dir, account, book.current, kWholeChain, oldest, status);
        if (!chain) return {status, {}};
        if (!chain->months.empty()) change.carries.push_back({account, chain->months.front()});
    }
    return applyChange(book, change);
}

}  // namespace ledger
