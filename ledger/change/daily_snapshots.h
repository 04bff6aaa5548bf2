#pragma once

#include <QDate>

#include "store/data_dir.h"
#include "store/forwarding_file_system.h"

namespace ledger {

// The file layer of a running program: before the first write of a day to a file of the
// book, or before a command's journal is made, a snapshot of the book as it stands is taken
// (ledger/backups.h), so every command that changes the book, whichever window or tool runs
// it, finds the day's snapshot made. The writes while a journal is present belong to a
// command under way, or to the recovery of one, and take none. A write is refused when the
// snapshot cannot be made: the command ends before it changes anything.
class DailySnapshots final : public store::ForwardingFileSystem {
public:
    // The book is the data directory whose files start with `prefix`; `heard` is told of the
    // files a snapshot links.
    DailySnapshots(store::FileSystem& real, const QString& prefix,
                   store::DataDir::FilesHeard* heard = nullptr)
        : ForwardingFileSystem(real), prefix_(prefix), heard_(heard) {}

    store::Written append(const QString& path, const QByteArray& bytes) override;
    store::Written replace(const QString& path, const QByteArray& bytes) override;
    store::Written create(const QString& path, const QByteArray& bytes) override;
    store::Written remove(const QString& path) override;

private:
    // Takes the day's snapshot first when the write changes the book.
    store::Written beforeWriting(const QString& path);

    const QString prefix_;
    store::DataDir::FilesHeard* const heard_;
    QDate done_;  // the day whose snapshot is known to exist
};

}  // namespace ledger
