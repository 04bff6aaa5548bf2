#pragma once

#include <vector>

#include "ledger/editors/editor_result.h"
#include "ledger/recurring/recurring_form.h"

namespace ledger {

// A row of the table of recurring entries: its cells, and the last month booked of the
// entry it shows (nothing for a row added in the table), which a save keeps.
struct RecurringRow {
    RecurringForm cells;
    std::optional<text::MonthKey> booked;
};

struct RecurringTable {
    store::Status status;
    std::vector<RecurringRow> rows;
};
RecurringTable openRecurringTable(const store::DataDir& dir);

// Checks every row and saves them all, or names the first row that is wrong and saves none.
EditorSave saveRecurringTable(const store::DataDir& dir, const std::vector<RecurringRow>& rows,
                              const text::MonthKey& today);

// The list with one entry more at its end, or with entry `number` (from 1) taken out.
AppliedChange addRecurring(const store::DataDir& dir, const store::RecurringEntry& entry);
AppliedChange removeRecurring(const store::DataDir& dir, int number);

}  // namespace ledger
