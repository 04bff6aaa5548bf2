#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace store {

// What a command that changes several files leaves in the data directory while it runs:
// the files it is about to write with their bytes before (nothing: the file did not exist),
// and the accounts whose carry-over chains follow from them. Carry-over lines and balance
// files are derived, so they are not kept.
struct Journal {
    struct File {
        QString name;  // in the data directory, without the prefix
        std::optional<QByteArray> before;
        bool operator==(const File&) const = default;
    };
    struct Carry {
        QString account;
        text::MonthKey from;
        bool operator==(const Carry&) const = default;
    };

    text::MonthKey current;  // the month up to which the chains run
    std::vector<Carry> carries;
    std::vector<File> files;
    QString tag = {};  // of the kept versions the command made; empty: none
    bool operator==(const Journal&) const = default;
};

// "mozura.jnl" in the data directory.
QString journalPath(const DataDir& dir);

// Each field as its length, a colon, its bytes and LF, so that any bytes can be kept; the
// last line marks a journal written whole.
QByteArray journalBytes(const Journal& journal);
// Nothing unless the bytes are a whole journal.
std::optional<Journal> parseJournal(const QByteArray& bytes);

}  // namespace store
