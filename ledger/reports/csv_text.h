#pragma once

#include <QStringList>

#include "store/file_system.h"
#include "store/status.h"

namespace ledger {

// One CSV line of fields, each quoted where a comma, quote or line end needs it.
QString csvLine(const QStringList& fields);

// Spreadsheet programs open UTF-8 with a byte order mark in Japanese; some tools want CP932.
enum class CsvEncoding { Utf8WithBom, Cp932 };

// The lines, each ended by CR LF, in the encoding; replaces the file at `path` (relative to
// the current directory) as a whole or not at all.
store::Status writeCsvFile(store::FileSystem& fs, const QString& path, const QStringList& lines,
                           CsvEncoding encoding);

}  // namespace ledger
