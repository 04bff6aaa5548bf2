/*
 * Checks the year and month texts of a month key before they are used to name a file.
 */
#include "ledger/month_range.h"

namespace ledger {

namespace {

bool twoAsciiDigits(const QString& text) {
    return text.size() == 2 && text[0] >= u'0' && text[0] <= u'9' && text[1] >= u'0' &&
           text[1] <= u'9';
}

}  // namespace

store::Status checkMonth(const text::MonthKey& month) {
    if (!twoAsciiDigits(month.year))
        return store::Status::failure(QStringLiteral("年は00から99までの2桁で入力してください"));
    // Comparing as text gives the numeric order here, because both sides are exactly two ASCII
    // digits.
    if (!twoAsciiDigits(month.month) || month.month < u"01" || month.month > u"12")
        return store::Status::failure(QStringLiteral("月は01から12までです"));
    return store::Status::success();
}

}  // namespace ledger
