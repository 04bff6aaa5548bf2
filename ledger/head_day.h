#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace ledger {

// A head begins with the month and the day, two digits each ("0312パン"): the date sort, the
// grid and the search read the day from the two characters after the month.

// The day as a head holds it, from the day as typed: full-width digits folded, blanks around
// it ignored, one or two digits of a day 1 to 31 written as two ("1" gives "01"); nothing for
// any other text.
std::optional<QString> headDay(QStringView typed);

// The refusal of a day that is not 1 to 31, naming what was typed.
QString dayRefusedMessage(const QString& typed);

// Whether the head's day, its third and fourth characters, is "01" to "31".
bool hasHeadDay(QStringView head);

}  // namespace ledger
