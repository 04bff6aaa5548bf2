#pragma once

#include "store/data_dir.h"

namespace store {

// The item list of a category line in "menuna.dat" as the item commands keep it: exactly
// 20 entries, the line's fields after the name filled up with empty entries or cut.
constexpr int kItemEntries = 20;
QStringList itemEntries(const QString& line);

// What an item command did: the entries to show and whether "menuna.dat" was written.
// `shown` is false when the list is to be left as it is.
struct ItemListChange {
    bool shown = false;
    bool written = false;
    QStringList entries;
    Status status;
};

// The last line that begins with the category name holds the list; every other line of the
// file keeps its bytes. An item that is not among the entries changes nothing.
ItemListChange addItem(const DataDir& dir, const QString& category, const QString& item);
ItemListChange chooseItem(const DataDir& dir, const QString& category, const QString& item);
ItemListChange removeItem(const DataDir& dir, const QString& category, const QString& item);

// The item names of the first line that begins with the category name, as the category
// choice lists them (every field, not filled up); nothing when no line begins with it.
std::optional<QStringList> categoryItemsOf(const QStringList& lines, const QString& category);

}  // namespace store
