/*
 * Opens, edits and saves the stored list of recurring entries. Each edit builds the complete new
 * list in memory and hands it to save, so nothing reaches the disk until the list is ready.
 * checkRecurring and recurringForm convert the cells, while the booked month passes beside them.
 */
#include "ledger/recurring/recurring_list.h"

#include "ledger/change/book_change.h"

namespace ledger {

namespace {

AppliedChange save(const store::DataDir& dir, const std::vector<store::RecurringEntry>& entries) {
    return saveTextFile(dir, store::recurringFilePath(dir), store::recurringLines(entries));
}

}  // namespace

RecurringTable openRecurringTable(const store::DataDir& dir) {
    const store::RecurringRead read = store::readRecurring(dir);
    RecurringTable table{read.status, {}};
    for (const store::RecurringEntry& entry : read.entries)
        table.rows.push_back({recurringForm(dir, entry), entry.booked});
    return table;
}

EditorSave saveRecurringTable(const store::DataDir& dir, const std::vector<RecurringRow>& rows,
                              const text::MonthKey& today) {
    std::vector<store::RecurringEntry> entries;
    for (size_t n = 0; n < rows.size(); ++n) {
        const RecurringCheck checked = checkRecurring(dir, rows[n].cells, today);
        if (!checked.entry)
            return EditorSave::refused(
                QStringLiteral("%1行目: %2").arg(n + 1).arg(checked.problem));
        entries.push_back(*checked.entry);
        // Without this line the next booking would start at the first month again and repeat
        // months already booked.
        entries.back().booked = rows[n].booked;
    }
    return EditorSave::of(save(dir, entries));
}

AppliedChange addRecurring(const store::DataDir& dir, const store::RecurringEntry& entry) {
    store::RecurringRead read = store::readRecurring(dir);
    // Going on after a failed read could replace the stored list with the new entry alone.
    if (!read.status) return {read.status, {}};
    read.entries.push_back(entry);
    return save(dir, read.entries);
}

AppliedChange removeRecurring(const store::DataDir& dir, int number) {
    store::RecurringRead read = store::readRecurring(dir);
    if (!read.status) return {read.status, {}};
    // With three entries, 1 to 3 pass. The erase below depends on this, number 1 being begin().
    if (number < 1 || number > int(read.entries.size()))
        return {store::Status::failure(QStringLiteral("定期の記入「%1」はありません").arg(number)),
                {}};
    read.entries.erase(read.entries.begin() + number - 1);
    return save(dir, read.entries);
}

}  // namespace ledger
