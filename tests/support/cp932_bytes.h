#pragma once

#include <QByteArray>
#include <QString>

#include "text/cp932.h"

namespace support {

// The bytes of `text` as the data files hold them, so that a test writes the Japanese it
// means. A text without a CP932 form gives bytes no file holds, and the comparison fails.
inline QByteArray cp932(const QString& text) {
    return text::encodeCp932(text).value_or("(no CP932 form)");
}

}  // namespace support
