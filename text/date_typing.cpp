#include "text/date_typing.h"

#include "text/number.h"

namespace text {

bool startsAfresh(const QString& field) {
    return field.size() == 2;
}

QString monthAfterDigit(const QString& t, QChar d) {
    const QString result = t + d;
    if (valueOf(result.right(2)) > 12) return u'0' + QString(d);
    return completedMonth(result);
}

QString completedMonth(const QString& t) {
    return (u'0' + t).right(2);
}

}  // namespace text
