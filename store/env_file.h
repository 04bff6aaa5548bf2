#pragma once

#include "store/file_system.h"

namespace store {

// "mozu.env" in the current directory: its first field is the data directory prefix;
// empty when the file cannot be read.
QString readDataDirPrefix(FileSystem& fs, const QString& envPath = QStringLiteral("mozu.env"));

}  // namespace store
