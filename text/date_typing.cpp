#include "text/date_typing.h"

#include "text/number.h"
#include "text/width_fold.h"

namespace text {

namespace {

// The text after the digit d is typed into text t.
QString monthAfterDigit(const QString& t, QChar d) {
    const QString result = t + d;
    if (valueOf(result.right(2)) > 12) return u'0' + QString(d);
    return completedMonth(result);
}

}  // namespace

bool startsAfresh(const QString& field) {
    return field.size() == 2;
}

QString monthAfterTyping(const QString& t, QStringView typed) {
    QString month = t;
    for (QChar c : foldWidth(typed))
        if (c >= u'0' && c <= u'9') month = monthAfterDigit(month, c);
    return month;
}

QString completedMonth(const QString& t) {
    return (u'0' + t).right(2);
}

}  // namespace text
