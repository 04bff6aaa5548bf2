#pragma once

#include <QDate>

#include "store/data_dir.h"
#include "store/status.h"

namespace demo {

// Fills a data directory that holds only "menuna.dat" and "口座名.dat" with a book of the
// three months up to `today`: opening balances of cash and the first two accounts, everyday
// entries, a salary and transfers booked as the entry form books them, a budget and a year of
// grand totals. A directory that already holds a book is refused and left unchanged.
store::Status writeDemoBook(const store::DataDir& dir, const QDate& today);

}  // namespace demo
