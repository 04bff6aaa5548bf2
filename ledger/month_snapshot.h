#pragma once

#include <QByteArray>
#include <optional>

#include "ledger/book.h"
#include "store/status.h"

namespace ledger {

// A month file's bytes before a change, so that a command that fails half-way can put the
// file and its carry-forward back.
struct MonthSnapshot {
    QString account;
    text::MonthKey month;
    QString path;
    std::optional<QByteArray> bytes;  // nothing: the file did not exist
};

// Nothing when the file exists but cannot be read.
std::optional<MonthSnapshot> takeSnapshot(const store::DataDir& dir, const QString& account,
                                          const text::MonthKey& month);

// Writes the old bytes back (or removes a file that did not exist) and carries forward again.
store::Status restoreSnapshot(const Book& book, const MonthSnapshot& snapshot);

// A failure after a month file changed: every snapshot is restored, latest first, and the
// failure is reported together with any restore that failed too.
store::Status undoAll(const Book& book, const std::vector<MonthSnapshot>& snapshots,
                      const store::Status& failure);

}  // namespace ledger
