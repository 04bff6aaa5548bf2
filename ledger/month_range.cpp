#include "ledger/month_range.h"

#include "text/number.h"

namespace ledger {

bool monthInRange(const text::MonthKey& month) {
    const double value = text::valueOf(month.month);
    return value >= 1 && value <= 12;
}

QString monthRangeMessage() {
    return QStringLiteral("月は01から12までです");
}

}  // namespace ledger
