#pragma once

#include <QDate>
#include <QString>
#include <functional>

#include "store/file_system.h"

namespace store {

// The data directory: its prefix goes in front of every file name, with no separator added.
struct DataDir {
    // Told, before a step writes files of the book, how many it writes; whoever runs the
    // command sets it (a window, to show the wait). Empty or none: nobody is told.
    using FilesHeard = std::function<void(int files)>;

    FileSystem* fs = nullptr;
    QString prefix;
    FilesHeard* heard = nullptr;
    // Set by whoever opens the book for a run: a change of the book takes the day's snapshot
    // first (ledger/change/backups.h), and this remembers the day whose snapshot is known to
    // exist. None: changes take no snapshot.
    QDate* snapshotDay = nullptr;

    QString path(const QString& name) const { return prefix + name; }
    // The directory the files are in, with its final '/'; empty for the current one.
    QString directory() const { return prefix.left(prefix.lastIndexOf(u'/') + 1); }
    void announceFiles(int files) const {
        if (heard && *heard) (*heard)(files);
    }
};

}  // namespace store
