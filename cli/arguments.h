#pragma once

#include <QDate>
#include <optional>

#include "text/month.h"

namespace cli {

// A month given as YYMM ("2612").
std::optional<text::MonthKey> monthArgument(const QString& text);
QString monthArgumentMessage(const QString& text);

// The months of a FROM TO pair; `problem` is the message of the first text that names no
// month, empty when both do.
struct MonthPairArgument {
    text::MonthKey first;
    text::MonthKey last;
    QString problem;
};
MonthPairArgument monthPairArgument(const std::string& first, const std::string& last);

// A day given as D, DD, MMDD, YYMMDD or YYYY-MM-DD; the year and month it leaves out are
// today's.
struct DayArgument {
    text::MonthKey month;
    QString day;
};
std::optional<DayArgument> dayArgument(const QString& text, const QDate& today);
QString dayArgumentMessage(const QString& text);

// Why --to or --from does not go with the category code: the other account of a transfer
// comes with the transfer's own code; empty when they agree.
QString transferOptionProblem(int code, bool to, bool from);

// The month as the user reads it: "26年12月".
QString monthCaption(const text::MonthKey& month);

}  // namespace cli
