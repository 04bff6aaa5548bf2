#pragma once

#include <QDate>
#include <memory>

#include "ledger/book.h"
#include "ledger/change/undo_history.h"
#include "store/directory_lock.h"
#include "store/status.h"

namespace ledger {

// The book a run works on, as the program and the command line open it: its changes take the
// day's snapshot first and become steps of the undo history.
class OpenBook {
public:
    // The book whose files start with `prefix`, changed up to the month `current`. Reading
    // needs nothing more.
    OpenBook(store::FileSystem& disk, const QString& prefix, const text::MonthKey& current);
    OpenBook(const OpenBook&) = delete;
    OpenBook& operator=(const OpenBook&) = delete;

    // Before the first change: takes the data directory's lock for as long as this object
    // lives, then rolls back a command a crash interrupted. Refused while another copy
    // holds the book; nothing is written then.
    store::Status holdForChanges(store::Refused refused = store::Refused::start);
    // True once holdForChanges was refused because another copy holds the book.
    bool heldElsewhere() const { return lock_ && !lock_->acquired(); }

    const Book& book() const { return book_; }
    UndoHistory& history() { return history_; }

private:
    // Who is told of the files each change writes, set by whoever runs the command; the
    // command line sets none.
    store::DataDir::FilesHeard heard_;
    QDate snapshotDay_;  // whose snapshot of the book is known to exist
    UndoHistory history_;
    Book book_;
    std::unique_ptr<store::DirectoryLock> lock_;
};

}  // namespace ledger
