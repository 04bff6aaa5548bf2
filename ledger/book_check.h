#pragma once

#include <QStringList>
#include <limits>
#include <vector>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/status.h"

namespace ledger {

// A place where the carry-over chain of an account disagrees with its entries: a
// carry-over line that does not hold the previous month's closing balance, or a balance file
// that does not hold the current month's.
struct Mismatch {
    QString account;
    text::MonthKey month;  // of the carry-over line; the current month for a balance file
    bool balanceFile = false;
    double found = 0;
    double expected = 0;  // what carrying forward from the first month writes
};

// An entry whose head does not hold its day as "01" to "31" after the month (a file edited
// outside the program): the date sort and the grid read another day from it.
struct BadDay {
    QString account;
    text::MonthKey month;
    QString head;
};

struct BookCheck {
    std::vector<Mismatch> mismatches;
    std::vector<BadDay> badDays;  // in the months checked
    store::Status status;         // a file that could not be read
};

// Every account with a balance file, through each month file from the current month back to
// its oldest month file, or back at most `months` month files. A month without a file between
// two with files passes the balance through: the later carry-over must hold the earlier
// closing balance.
inline constexpr int kWholeChain = std::numeric_limits<int>::max();
BookCheck checkBook(const store::DataDir& dir, const text::MonthKey& current,
                    int months = kWholeChain);

// The closing balance of each month file of an account's chain ending at `last`, oldest
// first, as carrying forward from the chain's first month derives them.
struct MonthClosing {
    text::MonthKey month;
    double closing = 0;
};
struct ChainClosings {
    store::Status status;  // a file that could not be read
    std::vector<MonthClosing> months;
};
ChainClosings chainClosings(const store::DataDir& dir, const QString& account,
                            const text::MonthKey& last);

// What start-up checks: the carry-over into the current month and the balance files, which
// every new month and every entry touches; the whole chain is checked on request.
inline constexpr int kStartupCheckMonths = 2;

// One line for the message label; empty when the book agrees.
QString checkSummary(const BookCheck& check);
// One line for each entry whose day is broken, naming its account, month and head.
QStringList badDayLines(const BookCheck& check);
// The confirmation before a repair: each value that will change.
QString repairQuestion(const BookCheck& check);

// Carries each account with a mismatch forward again from the first month of its chain,
// through the journal.
AppliedChange repairBook(const Book& book, const BookCheck& check);

}  // namespace ledger
