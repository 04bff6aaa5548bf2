/*
 * Opens a book for reading at once, and for changes only after holdForChanges has the lock.
 */
#include "ledger/open_book.h"

#include "ledger/change/book_change.h"

namespace ledger {

OpenBook::OpenBook(store::FileSystem& disk, const QString& prefix, const text::MonthKey& current)
    : book_{{&disk, prefix, &heard_, &snapshotDay_}, current} {}

store::Status OpenBook::holdForChanges(store::Refused refused) {
    // Created once, so a repeated call reuses the lock already held.
    if (!lock_) lock_ = std::make_unique<store::DirectoryLock>(book_.dir.prefix);
    if (!lock_->acquired())
        return store::Status::failure(store::alreadyRunningMessage(lock_->holder(), refused));
    return rollBackInterrupted(book_.dir);
}

}  // namespace ledger
