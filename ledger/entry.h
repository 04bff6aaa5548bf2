#pragma once

#include <optional>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/month_file.h"
#include "store/status.h"

namespace ledger {

// The entry form as typed, gathered from the window's controls.
struct EntryForm {
    QString year;   // nen
    QString month;  // gatu
    QString day;    // nichi
    QString item;   // Text4
    QString code;   // Text3
    QString price;  // Text2
    // The text Text2's value was read from when the field was left; the price itself when unset.
    std::optional<QString> typedPrice;
    int account = -1;  // the chosen entry of the account box; -1 when none is chosen
    int other = -1;    // the chosen entry of the other-account box
    QString otherName;
};

// What the window does after registering.
struct Registration {
    QString message;  // for the message line
    bool beep = false;
    bool reload = false;
    bool clearItem = false;
    std::vector<WrittenFile> written;  // what the booking changed
};

// An entry to book, in the book's own terms.
struct Booking {
    int account = 0;
    text::MonthKey month;
    store::Entry entry;  // its head: month, day and item
    int other = -1;      // the other account of a transfer
    bool oneHalf = false;
};

// Appends the entry (and a transfer's mirror line, each head naming the other account as the
// account list does) and carries both accounts forward. A failure after the first file
// changed puts every changed file back (ledger/book_change.h): a transfer is booked on both
// sides or not at all. A month that fails checkMonth, a transfer from an account to itself and
// a head that does not hold its day as "01" to "31" or ends in 繰越 (ledger/head_day.h,
// ledger/carry_over_like.h) are refused; a month that gets its file by the entry opens with
// its carry-over line.
Registration bookEntry(const Book& book, const text::MonthKey& today, const Booking& booking);

// What bookEntry writes, after the same checks, added to a larger change (an import, or the
// recurring entries due, book many entries as one change); a refusal writes nothing into it.
// A transfer whose `oneHalf` is set gets its own line only: the file gives the other half a
// row of its own.
store::Status addBooking(const Book& book, const text::MonthKey& today, const Booking& booking,
                         BookChange& change);

// The form's own checks, then bookEntry. Full-width digits and signs in the date, code and
// price fields count as their ASCII twins and are written as those; the day is written as two
// digits ("1" as "01") and the code as its number; a day that is not 1 to 31, a code that is
// not 1 to 16 and a price that reads 0 by mistake are refused.
Registration registerEntry(const Book& book, const text::MonthKey& today, const EntryForm& form);

}  // namespace ledger
