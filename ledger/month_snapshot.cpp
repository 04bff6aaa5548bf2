/*
 * Keeps a month file's bytes so that a failed command can be undone. Take the snapshot before the
 * first write to that month; undoAll then restores the snapshots and returns the original failure,
 * never a success.
 */
#include "ledger/month_snapshot.h"

#include "ledger/carry_forward.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace ledger {

std::optional<MonthSnapshot> takeSnapshot(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month) {
    MonthSnapshot snapshot{account, month, store::monthFilePath(dir, account, month), {}};
    if (!dir.fs->exists(snapshot.path)) return snapshot;
    snapshot.bytes = dir.fs->read(snapshot.path);
    // The file exists, so missing bytes mean a failed read; kept as they are, they would make a
    // restore delete the file.
    if (!snapshot.bytes) return std::nullopt;
    return snapshot;
}

store::Status restoreSnapshot(const Book& book, const MonthSnapshot& snapshot) {
    store::FileSystem& fs = *book.dir.fs;
    const bool restored = snapshot.bytes ? fs.replace(snapshot.path, *snapshot.bytes)
                                         : !fs.exists(snapshot.path) || fs.remove(snapshot.path);
    if (!restored) return store::Status::failure(store::writeFailedMessage(snapshot.path));
    // Later months build on this one, so their carry-over is worked out again.
    return carryForward(book, snapshot.account, snapshot.month);
}

store::Status undoAll(const Book& book, const std::vector<MonthSnapshot>& snapshots,
                      const store::Status& failure) {
    QString message = failure.message;
    // Going backwards lets the earliest snapshot of a month win when it was taken twice. A failed
    // restore does not stop the others.
    for (auto it = snapshots.rbegin(); it != snapshots.rend(); ++it) {
        const store::Status restored = restoreSnapshot(book, *it);
        if (!restored) message += u'\n' + restored.message;
    }
    return store::Status::failure(message);
}

}  // namespace ledger
