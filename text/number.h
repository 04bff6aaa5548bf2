#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace text {

// The numeric value of a text: blanks are ignored, an optional sign, digits, a decimal point
// with digits and an exponent are read from the start, and reading stops at the first
// character that cannot continue the number. A text without a leading number is 0.
double valueOf(QStringView s);
// The same of CP932 bytes: only ASCII can form a number, so no decoding is needed.
double valueOfBytes(QByteArrayView bytes);
// valueOfBytes with its common case, up to 15 digits alone, read inline: the scans read two
// numbers an entry (callgrind, BM_CategoryReport33x200: 0.93 M → 0.40 M instructions reading
// them).
inline double valueOf(QByteArrayView bytes) {
    const qsizetype size = bytes.size();
    if (size > 0 && size <= 15) {
        long long value = 0;
        for (qsizetype i = 0;; ++i) {
            if (i == size) return static_cast<double>(value);
            const unsigned digit = static_cast<unsigned char>(bytes.data()[i]) - unsigned('0');
            if (digit > 9) break;
            value = value * 10 + digit;
        }
    }
    return valueOfBytes(bytes);
}

// valueOf cut towards zero to a whole number, as days, months and years are counted.
int valueAsInt(QStringView s);

// How many characters from the start of s the value is read from, blanks among them included;
// 0 when s has no leading number.
qsizetype numberLength(QStringView s);

// Decimal form with a leading blank for zero or positive numbers, a minus sign otherwise.
QString numberToText(double value);

// numberToText without its leading blank: how a balance is shown in a text box.
QString plainNumber(double value);

// A number printed on its own as a file line: numberToText followed by one blank.
QString numberLine(double value);

// At least two digits with a leading zero ("05", "12").
QString twoDigit(int value);

}  // namespace text
