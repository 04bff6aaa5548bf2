#pragma once

#include <QDate>

#include "store/file_system.h"

namespace ledger {

// The file layer of a running program: before the first write of a day to a file of the
// book, or before a command's journal is made, a snapshot of the book as it stands is taken
// (ledger/backups.h), so every command that changes the book, whichever window or tool runs
// it, finds the day's snapshot made. The writes while a journal is present belong to a
// command under way, or to the recovery of one, and take none. A write is refused when the
// snapshot cannot be made: the command ends before it changes anything.
class DailySnapshots final : public store::FileSystem {
public:
    explicit DailySnapshots(store::FileSystem& real) : real_(real) {}
    // The data directory prefix, read at each write; it may be set after this call. Until
    // then, no snapshots are taken.
    void watch(const QString& prefix) { prefix_ = &prefix; }

    store::Existence exists(const QString& path) override { return real_.exists(path); }
    std::optional<QByteArray> read(const QString& path) override { return real_.read(path); }
    bool append(const QString& path, const QByteArray& bytes) override;
    bool replace(const QString& path, const QByteArray& bytes) override;
    bool create(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;
    bool removeTemporaries(const QString& directory) override {
        return real_.removeTemporaries(directory);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    bool makeDirectory(const QString& directory) override;
    bool link(const QString& from, const QString& to) override;
    bool renameDirectory(const QString& from, const QString& to) override;
    bool removeDirectory(const QString& directory) override;

private:
    // Takes the day's snapshot first when the write changes the book.
    bool beforeWriting(const QString& path);

    store::FileSystem& real_;
    const QString* prefix_ = nullptr;
    QDate done_;  // the day whose snapshot is known to exist
};

}  // namespace ledger
