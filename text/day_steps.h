#pragma once

#include <optional>

#include "text/month.h"

namespace text {

// The date after a day button: the day text, and the month, stepped when the day passed a
// month's end.
struct DayStep {
    QString day;
    MonthKey month;
    bool monthChanged = false;
};

// Nothing when the step needs the length of a month outside 01..12.
std::optional<DayStep> dayUp(const MonthKey& month, const QString& day);
std::optional<DayStep> dayDown(const MonthKey& month, const QString& day);

}  // namespace text
