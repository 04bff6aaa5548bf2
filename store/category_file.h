#pragma once

#include <QStringList>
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

// The item list of a line as the item commands keep it: exactly 20 entries, the items filled
// up with empty entries or cut.
constexpr int kItemEntries = 20;
QStringList itemEntries(const QString& line);
QStringList fittedItemEntries(QStringList items);

// The item names of the first line that begins with the category name, as the category
// choice lists them (every field, not filled up); nothing when no line begins with it.
std::optional<QStringList> categoryItemsOf(const QStringList& lines, const QString& category);

}  // namespace store
