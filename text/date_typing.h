#pragma once

#include <QString>

namespace text {

// Year and day fields: a key typed into a full field starts it afresh.
bool startsAfresh(const QString& field);

// Month field: the text after the digit d is typed into text t.
QString monthAfterDigit(const QString& t, QChar d);

// Month field on any key release: the last two characters of "0" followed by the text.
QString completedMonth(const QString& t);

}  // namespace text
