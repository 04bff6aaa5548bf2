#include "ledger/change/daily_snapshots.h"

#include "ledger/change/backups.h"
#include "store/book_files.h"
#include "store/journal_file.h"
#include "text/clock.h"

namespace ledger {

bool DailySnapshots::beforeWriting(const QString& path) {
    const QString& prefix = prefix_;
    const store::DataDir real{&real_, prefix};
    const QString journal = store::journalPath(real);
    const bool startsCommand = path == journal;
    if (!startsCommand &&
        (!path.startsWith(prefix) || !store::isBookFileName(path.mid(prefix.size()))))
        return true;
    const QDate today = text::clock().today();
    if (today == done_) return true;
    if (!startsCommand && real_.exists(journal) != store::Existence::absent) return true;
    if (!snapshotBeforeChange(real, today)) return false;
    done_ = today;
    return true;
}

bool DailySnapshots::append(const QString& path, const QByteArray& bytes) {
    return beforeWriting(path) && real_.append(path, bytes);
}

bool DailySnapshots::replace(const QString& path, const QByteArray& bytes) {
    return beforeWriting(path) && real_.replace(path, bytes);
}

bool DailySnapshots::create(const QString& path, const QByteArray& bytes) {
    return beforeWriting(path) && real_.create(path, bytes);
}

bool DailySnapshots::remove(const QString& path) {
    return beforeWriting(path) && real_.remove(path);
}

}  // namespace ledger
