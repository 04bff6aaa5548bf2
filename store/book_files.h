#pragma once

#include <QStringList>
#include <functional>
#include <optional>

#include "store/data_dir.h"

namespace store {

// Whether a name in the data directory (without the prefix) is one of the book's files: a
// month file, a balance file, the category and account lists, the budget, the grand-total
// history, the graph scale, the record of imported statement rows or the recurring entries.
// Names are compared without regard to case.
bool isBookFileName(const QString& name);
// Gnnyymm.d20, in either case.
bool isMonthFileName(QStringView name);

// The book's files in a directory whose files carry the prefix, as names without it, sorted;
// nothing when the directory cannot be read.
std::optional<QStringList> bookFileNames(const DataDir& dir);
// The same names in the order the directory lists them, for a reader that orders them itself.
std::optional<QStringList> unsortedBookFileNames(const DataDir& dir);
// Each month file's name without the prefix, in the order the directory lists them, seen in
// place rather than copied; false when the directory cannot be read.
bool visitMonthFileNames(const DataDir& dir, const std::function<void(QStringView)>& visit);

}  // namespace store
