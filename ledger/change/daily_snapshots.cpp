/*
 * Takes the day's snapshot ahead of the first write that changes the book, then lets the write
 * through. The four overrides that write or remove a file ask beforeWriting first and return its
 * failure instead of writing.
 */
#include "ledger/change/daily_snapshots.h"

#include "ledger/change/backups.h"
#include "store/book_files.h"
#include "store/journal_file.h"
#include "text/clock.h"

namespace ledger {

store::Written DailySnapshots::beforeWriting(const QString& path) {
    const QString& prefix = prefix_;
    // Built on the real layer, so what the snapshot writes does not come back through this class
    // and ask for another.
    const store::DataDir real{&real_, prefix, heard_};
    const QString journal = store::journalPath(real);
    const bool startsCommand = path == journal;
    if (!startsCommand &&
        (!path.startsWith(prefix) || !store::isBookFileName(path.mid(prefix.size()))))
        return true;
    const QDate today = text::clock().today();
    if (today == done_) return true;
    // A journal whose existence cannot be determined counts as present. The day is not marked
    // done, so a later write asks again.
    if (!startsCommand && real_.exists(journal) != store::Existence::absent) return true;
    if (const store::Written taken = daysSnapshot(real, today); !taken) return taken;
    // Set only after success: a failed snapshot is tried again at the next write.
    done_ = today;
    return true;
}

store::Written DailySnapshots::append(const QString& path, const QByteArray& bytes) {
    if (const store::Written taken = beforeWriting(path); !taken) return taken;
    return real_.append(path, bytes);
}

store::Written DailySnapshots::replace(const QString& path, const QByteArray& bytes) {
    if (const store::Written taken = beforeWriting(path); !taken) return taken;
    return real_.replace(path, bytes);
}

store::Written DailySnapshots::create(const QString& path, const QByteArray& bytes) {
    if (const store::Written taken = beforeWriting(path); !taken) return taken;
    return real_.create(path, bytes);
}

store::Written DailySnapshots::remove(const QString& path) {
    if (const store::Written taken = beforeWriting(path); !taken) return taken;
    return real_.remove(path);
}

}  // namespace ledger
