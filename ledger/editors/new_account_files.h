#pragma once

#include <map>

#include "ledger/change/book_change.h"
#include "store/data_dir.h"
#include "store/status.h"
#include "text/month.h"

namespace ledger {

// Adds to the change the files of accounts 1..count that have no balance file yet: the month
// file of `month` holding only its carry-over line of the account's opening balance (0 where
// none is given; when the file does not exist), and the balance file holding the same, so
// that no month counts that money as income. Existing files are never replaced; an account whose
// balance file exists but cannot be read is left alone and reported once the save is done, the
// other accounts still being added. A balance file name that cannot be examined at all ends the
// save before anything is written.
struct NewAccountFiles {
    store::Status ended;
    store::Status unreadable;
};
NewAccountFiles addNewAccountFiles(const store::DataDir& dir, int count,
                                   const text::MonthKey& month, BookChange& change,
                                   const std::map<int, double>& openingBalances);

}  // namespace ledger
