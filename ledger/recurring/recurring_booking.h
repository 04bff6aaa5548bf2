#pragma once

#include <QDate>
#include <QStringList>
#include <vector>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/recurring_file.h"

namespace ledger {

// One month of a recurring entry that is due and not booked yet.
struct DueBooking {
    size_t entry = 0;  // its position in the list
    text::MonthKey month;
    int day = 1;  // the entry's day, or the month's last day where the month is shorter
};

// Every month since an entry's first month (or since the month it was last booked) up to
// today's, and up to its last month, in which its day has been reached.
std::vector<DueBooking> dueBookings(const std::vector<store::RecurringEntry>& entries,
                                    const QDate& today);

// What is due now, from the list as "定期.dat" holds it.
struct RecurringDue {
    store::Status status;
    std::vector<store::RecurringEntry> entries;
    std::vector<DueBooking> due;
};
RecurringDue findDue(const store::DataDir& dir, const QDate& today);

// 「26/12/25 家賃 80000 現金」, a transfer with 「→銀行」 or 「←銀行」.
QString dueLine(const store::DataDir& dir, const RecurringDue& due, const DueBooking& booking);
// 「今月の定期の記入 3 件を記入しますか」 and one line for each.
QString dueQuestion(const store::DataDir& dir, const RecurringDue& due);

// Books everything due now as registering books an entry (a transfer on both sides, the
// chains carried forward) and notes each entry's last month booked, all as one change: a
// refusal of one books none. Nothing is due twice.
struct RecurringRun {
    store::Status status;
    int booked = 0;
    std::vector<WrittenFile> written;  // what the booking changed
};
RecurringRun bookDue(const Book& book, const QDate& today);

}  // namespace ledger
