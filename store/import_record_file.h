#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/data_dir.h"

namespace store {

// "取込記録.dat": every statement row an import booked, one a line: the account number as
// two digits, the date as yyyymmdd, the signed amount (money in positive) and the item
// between double quotes; CP932 and CR LF as the book's other files.
struct ImportedRow {
    QString account;
    QString date;
    QString amount;
    QString item;
    bool operator==(const ImportedRow&) const = default;
};

QString importRecordPath(const DataDir& dir);

// The rows recorded; none when the file does not exist, nothing when it cannot be read.
std::optional<std::vector<ImportedRow>> readImportRecord(const DataDir& dir);

QString importRecordLine(const ImportedRow& row);

}  // namespace store
