#pragma once

#include <QByteArray>
#include <optional>

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/status.h"

namespace ledger {

// The bytes of a month file of n lines without line n - distance (0 is the last line), every
// other line kept byte for byte; nothing for a distance outside 0..n-1.
std::optional<QByteArray> withoutLine(const QByteArray& bytes, int distance);

// What the window does after a deletion.
struct Deletion {
    QString message;  // for the message line
    QString printed;  // for the window's background
    bool beep = false;
    std::vector<WrittenFile> written;  // what the deletion changed
};

// Deletes line n - distance of the account's month file and, for a transfer, the other half
// in the other account (ledger/counterpart.h), found before anything is written; both
// accounts are carried forward, all or nothing (ledger/book_change.h), so a transfer never
// loses one half alone.
Deletion deleteEntry(const Book& book, int account, const text::MonthKey& month, int distance);

// The selected grid row of the month shown, as the window holds it.
struct DeleteRequest {
    QString account;  // two digits, empty when no account is chosen
    text::MonthKey month;
    int row = 0;  // 1 is the top row, the last line of the file; 0 when no row is selected
};
// With no row selected: a beep and nothing changes.
Deletion deleteRow(const Book& book, const DeleteRequest& request);

}  // namespace ledger
