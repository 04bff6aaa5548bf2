#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

#include "ledger/book.h"
#include "store/file_system.h"
#include "store/status.h"

namespace ledger {

// Snapshots of the book in "backup/" of the data directory: one directory each, holding a
// hard link (or a copy) of every file of the book as it stood. A snapshot is named by the
// day it was taken, "yyyymmdd"; the one a restore takes of the state it replaces adds the
// time, "yyyymmdd-hhmmss". Nothing writes into a snapshot once it is complete, and the
// readers of the book never look into "backup/".
struct Snapshot {
    QString name;
    QDate day;
    int entries = 0;        // of all month files, carry-over lines not counted
    double grandTotal = 0;  // of the balance files
    bool readable = true;
    QStringList skipped;  // names of the book that were no regular file, left out
};

// The directory of one snapshot, ending with '/'.
QString snapshotDirectory(const store::DataDir& dir, const QString& name);

// Before the first change of a day: a snapshot named by the day unless that day has one;
// then the oldest beyond the kept number go.
store::Status snapshotBeforeChange(const store::DataDir& dir, const QDate& today);

// The same, telling the file that failed, for the file layer that takes it.
store::Written daysSnapshot(const store::DataDir& dir, const QDate& today);

// How many snapshots are kept from now on (store/generations_file.h), from 1 up to the most.
store::Status saveGenerations(const store::DataDir& dir, int count);

// What a crash left of snapshots being built or pruned goes; at start-up.
void removeUnfinishedSnapshots(const store::DataDir& dir);

// A whole snapshot under the name, built under a temporary name and renamed into place, so
// that a crash leaves it whole or not at all; then the oldest beyond the kept number go.
store::Status takeSnapshot(const store::DataDir& dir, const QString& name);

// Newest first.
std::vector<Snapshot> listSnapshots(const store::DataDir& dir);

// Whether a name is a snapshot's.
bool isSnapshotName(const QString& name);

// The present book counted as a snapshot is.
Snapshot presentBook(const store::DataDir& dir);

// When a snapshot was taken, "2026年12月20日" (a restore's adds the time), and its grand
// total in yen, "75,500円".
QString takenAt(const QString& name);
QString yen(double amount);

// How the list of snapshots shows one: when it was taken, its entries and grand total.
QString snapshotCaption(const Snapshot& snapshot);

// The confirmation of a restore, naming what it replaces with what.
QString restoreQuestion(const Snapshot& present, const Snapshot& chosen);

// Puts every file of the book back as the snapshot holds it, removing those it does not
// hold, all or nothing through the journal, after a snapshot of the present state named by
// the moment.
store::Status restoreSnapshot(const Book& book, const QString& name, const QDateTime& now);

}  // namespace ledger
