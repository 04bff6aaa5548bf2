#pragma once

#include <QString>
#include <QStringView>

namespace text {

// The full-width digits, "＋", "＊", "－", "．" and the full-width blank as their ASCII twins,
// every other character unchanged: a number typed with the input method on reads as typed.
QString foldWidth(QStringView s);

}  // namespace text
