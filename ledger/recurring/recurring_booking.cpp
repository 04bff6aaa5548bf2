/*
 * Turns the stored recurring entries into the single bookings that have fallen due, words them for
 * a question, and books them. findDue reads the list and expands it into DueBooking items, which
 * refer to entries by index, so both vectors have to travel together. bookDue runs findDue again
 * for itself, gathers everything in one BookChange and applies it last.
 */
#include "ledger/recurring/recurring_booking.h"

#include <algorithm>

#include "ledger/entry.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "text/cp932.h"
#include "text/number.h"

namespace ledger {

namespace {

int lastDay(const text::MonthKey& month) {
    return text::daysInMonth(month.year, month.month.toInt());
}

// An entry booked up to 2611 continues with 2612. A booked month before the first month is passed
// over, so moving the first month later skips the months between.
text::MonthKey firstDue(const store::RecurringEntry& entry) {
    if (!entry.booked || text::calendarMonth(*entry.booked) < text::calendarMonth(entry.first))
        return entry.first;
    return text::monthUp(*entry.booked);
}

// The first field runs month, day and item together: day 5 of month 12 with the item 家賃 gives
// 1205家賃.
store::Entry entryOf(const store::RecurringEntry& entry, const DueBooking& booking) {
    return {booking.month.month + text::twoDigit(booking.day) + entry.item,
            QString::number(entry.code), text::numberToText(entry.amount)};
}

}  // namespace

std::vector<DueBooking> dueBookings(const std::vector<store::RecurringEntry>& entries,
                                    const QDate& today) {
    const text::MonthKey thisMonth = text::monthOfDate(today);
    int until = text::calendarMonth(thisMonth);
    std::vector<DueBooking> due;
    for (size_t n = 0; n < entries.size(); ++n) {
        const store::RecurringEntry& entry = entries[n];
        const int end = entry.last ? std::min(until, text::calendarMonth(*entry.last)) : until;
        for (text::MonthKey month = firstDue(entry); text::calendarMonth(month) <= end;
             month = text::monthUp(month)) {
            // Shortening comes before the comparison with today, so an entry for day 31 is already
            // due on 30 April.
            const int day = std::min(entry.day, lastDay(month));
            // Only today's month can still have its day ahead; the months before it are over.
            if (month == thisMonth && day > today.day()) break;
            due.push_back({n, month, day});
        }
    }
    return due;
}

RecurringDue findDue(const store::DataDir& dir, const QDate& today) {
    store::RecurringRead read = store::readRecurring(dir);
    if (!read.status) return {read.status, {}, {}};
    // Has to run before the entries are moved out in the return.
    std::vector<DueBooking> due = dueBookings(read.entries, today);
    return {read.status, std::move(read.entries), std::move(due)};
}

QString dueLine(const store::DataDir& dir, const RecurringDue& due, const DueBooking& booking) {
    const store::RecurringEntry& entry = due.entries[booking.entry];
    // Without a readable account list the accounts appear under their codes.
    const QStringList names = store::readAccountNames(dir).value_or(QStringList());
    const auto name = [&](int account) {
        return store::accountName(names, account).value_or(store::accountCode(account));
    };
    QString line = QStringLiteral("%1/%2/%3 %4 %5 %6")
                       .arg(booking.month.year, booking.month.month, text::twoDigit(booking.day),
                            entry.item, text::plainNumber(entry.amount), name(entry.account));
    if (entry.other)
        line += store::category::separator(entry.code) == u'>' ? QStringLiteral("→")
                                                               : QStringLiteral("←");
    if (entry.other) line += name(*entry.other);
    return line;
}

QString dueQuestion(const store::DataDir& dir, const RecurringDue& due) {
    QString question = QStringLiteral("今月の定期の記入 %1 件を記入しますか\n").arg(due.due.size());
    for (const DueBooking& booking : due.due) question += u'\n' + dueLine(dir, due, booking);
    return question;
}

RecurringRun bookDue(const Book& book, const QDate& today) {
    RecurringDue due = findDue(book.dir, today);
    if (!due.status || due.due.empty()) return {due.status, 0, {}};
    const text::MonthKey thisMonth = text::monthOfDate(today);
    BookChange change;
    for (const DueBooking& booking : due.due) {
        store::RecurringEntry& entry = due.entries[booking.entry];
        const Booking entryBooking{entry.account, booking.month, entryOf(entry, booking),
                                   entry.other.value_or(-1)};
        // Nothing has been written yet, so returning here drops the collected change whole.
        if (const store::Status added = addBooking(book, thisMonth, entryBooking, change); !added)
            return {
                store::Status::failure(QStringLiteral("定期の記入「%1」: %2")
                                           .arg(dueLine(book.dir, due, booking), added.message)),
                0,
                {}};
        // The months of an entry come oldest first, so the latest one stays.
        entry.booked = booking.month;
    }
    const QString lines = store::recurringLines(due.entries);
    const auto bytes = text::encodeCp932(lines);
    if (!bytes)
        return {
            store::Status::failure(text::unencodableMessage(text::firstUnencodable(lines))), 0, {}};
    // The list goes into the same change as the bookings: saved apart, a failure between the two
    // could leave entries booked but still counted as due.
    change.files.push_back(
        {store::recurringFilePath(book.dir), [bytes](const auto&) { return bytes; }});
    AppliedChange booked = applyChange(book, change);
    return {booked.status, booked.status ? int(due.due.size()) : 0, std::move(booked.written)};
}

}  // namespace ledger
