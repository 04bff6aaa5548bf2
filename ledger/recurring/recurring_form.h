#pragma once

#include <QStringList>
#include <optional>

#include "store/data_dir.h"
#include "store/recurring_file.h"

namespace ledger {

// A recurring entry as typed in the table or on the command line. The category is a code or
// a name, each account a number or a name ("現金" is 0); an empty first month is this month.
struct RecurringForm {
    QString day;
    QString category;
    QString item;
    QString price;
    QString account;
    QString other;  // the other account of a transfer
    QString first;
    QString last;
};

// Checked as registering checks an entry (full-width digits count as ASCII, a price
// expression as Text2 reads it); the entry, or what is wrong with it.
struct RecurringCheck {
    std::optional<store::RecurringEntry> entry;
    QString problem;
};
RecurringCheck checkRecurring(const store::DataDir& dir, const RecurringForm& form,
                              const text::MonthKey& today);

// The cells that show an entry: a category or account by its name where the name reads back
// as the same one, else by its number.
RecurringForm recurringForm(const store::DataDir& dir, const store::RecurringEntry& entry);

}  // namespace ledger
