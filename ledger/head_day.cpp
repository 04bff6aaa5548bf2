/*
 * Reads and checks the day of a head; typed text and stored heads pass through the same digit
 * reader, but only typed text is folded and trimmed first.
 */
#include "ledger/head_day.h"

#include "text/number.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

// Narrower than `QChar::isDigit`, which also accepts full-width digits.
bool isAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

std::optional<int> dayOfDigits(QStringView digits) {
    if (digits.isEmpty() || digits.size() > 2) return std::nullopt;
    int day = 0;
    for (QChar c : digits) {
        if (!isAsciiDigit(c)) return std::nullopt;
        day = day * 10 + (c.unicode() - u'0');
    }
    if (day < 1 || day > 31) return std::nullopt;
    return day;
}

}  // namespace

std::optional<QString> headDay(QStringView typed) {
    const QString folded = text::foldWidth(typed);
    const auto day = dayOfDigits(QStringView(folded).trimmed());
    if (!day) return std::nullopt;
    return text::twoDigit(*day);
}

QString dayRefusedMessage(const QString& typed) {
    return QStringLiteral("日「%1」は1から31までの日ではありません").arg(typed);
}

bool hasHeadDay(QStringView head) {
    // The size test must come first, because `sliced` needs the range to exist.
    return head.size() >= 4 && dayOfDigits(head.sliced(2, 2));
}

}  // namespace ledger
