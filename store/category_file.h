#pragma once

#include <optional>

#include "store/data_dir.h"

namespace store {

// "menuna.dat": line k is category k, its name, a comma and its item names.
QString categoryFilePath(const DataDir& dir);
std::optional<QStringList> readCategoryLines(const DataDir& dir);

// The name of a category line: the text before its first comma (the whole line without one).
QString categoryName(const QString& line);
// The item names of a line: every field after the name, the text after the last comma too.
QStringList categoryItems(const QString& line);
QStringList categoryNames(const QStringList& lines);

}  // namespace store
