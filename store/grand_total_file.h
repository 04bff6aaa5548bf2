#pragma once

#include <QDate>
#include <optional>

#include "store/data_dir.h"
#include "store/status.h"

namespace store {

// "全合計.dat": one line per registered grand total, oldest first, only ever appended.
QString grandTotalPath(const DataDir& dir);

// "yy/mm/dd", three blanks, "\" and the total as number to text, then CR LF.
QString grandTotalLine(const QDate& date, double total);

// The file's bytes (nothing: there is none yet) with the dated total added on a line of its
// own.
QByteArray withGrandTotalAdded(const std::optional<QByteArray>& old, const QDate& date,
                               double total);

std::optional<QStringList> readGrandTotalLines(const DataDir& dir);

}  // namespace store
