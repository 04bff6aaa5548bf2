#pragma once

#include <QString>
#include <QStringView>

namespace text {

// Year and day fields: a key typed into a full field starts it afresh.
bool startsAfresh(const QString& field);

// Month field: the month rule for each digit of a typed text (full-width ones alike), any other
// character dropped.
QString monthAfterTyping(const QString& t, QStringView typed);

// Month field on any key release: the last two characters of "0" followed by the text.
QString completedMonth(const QString& t);

}  // namespace text
