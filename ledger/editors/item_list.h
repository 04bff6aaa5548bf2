#pragma once

#include <QStringList>

#include "ledger/change/book_change.h"
#include "store/data_dir.h"
#include "store/status.h"

namespace ledger {

// What an item command did: the entries to show, and what it wrote of "menuna.dat".
// `shown` is false when the list is to be left as it is.
struct ItemListChange {
    bool shown = false;
    QStringList entries;
    store::Status status;
    std::vector<WrittenFile> written;  // what the change of the list wrote
};

// The last line that begins with the category name holds the list; every other line of the
// file keeps its bytes. An item that is not among the entries changes nothing; an item to add
// that ends in 繰越 is refused.
ItemListChange addItem(const store::DataDir& dir, const QString& category, const QString& item);
ItemListChange chooseItem(const store::DataDir& dir, const QString& category, const QString& item);
ItemListChange removeItem(const store::DataDir& dir, const QString& category, const QString& item);

}  // namespace ledger
