#include "text/number.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace text {

namespace {

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// Bytes from 0x80 stand for characters that are never part of a number, as do the units
// they decode to.
char16_t unit(QChar c) {
    return c.unicode();
}
char16_t unit(char c) {
    return static_cast<unsigned char>(c);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool mayContinueNumber(char16_t u) {
    return (u >= '0' && u <= '9') || u == '+' || u == '-' || u == '.' || u == 'e' || u == 'E';
}

// The characters that may form the number, blanks left out; the rest cannot matter.
template <typename Units>
std::string numberCandidate(Units s) {
    std::string out;
    for (const auto c : s) {
        const char16_t u = unit(c);
        if (isBlank(u)) continue;
        if (!mayContinueNumber(u)) break;
        out.push_back(static_cast<char>(u));
    }
    return out;
}

// Length of the longest prefix of s that forms a number.
size_t numberPrefix(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && isDigit(s[j])) {
            while (j < s.size() && isDigit(s[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Short runs of digits, the common case of amounts and codes, without strtod.
std::optional<double> wholeNumber(const std::string& s, size_t length) {
    size_t i = s[0] == '+' || s[0] == '-' ? 1 : 0;
    if (length - i > 15) return std::nullopt;
    long long value = 0;
    for (size_t j = i; j < length; ++j) {
        if (!isDigit(s[j])) return std::nullopt;
        value = value * 10 + (s[j] - '0');
    }
    return s[0] == '-' ? -static_cast<double>(value) : static_cast<double>(value);
}

// Digits with an optional sign and blanks around them, the common case of codes and amounts,
// read in place; nothing for every other text, which the full reading takes.
template <typename Units>
std::optional<double> plainWholeNumber(Units s) {
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return unit(s[k]); };
    while (i < s.size() && isBlank(at(i))) ++i;
    const bool negative = i < s.size() && at(i) == u'-';
    if (i < s.size() && (at(i) == u'-' || at(i) == u'+')) ++i;
    long long value = 0;
    int digits = 0;
    for (; i < s.size() && at(i) >= u'0' && at(i) <= u'9'; ++i) {
        if (++digits > 15) return std::nullopt;
        value = value * 10 + (at(i) - u'0');
    }
    if (digits == 0) return std::nullopt;
    while (i < s.size() && isBlank(at(i))) ++i;
    if (i < s.size() && mayContinueNumber(at(i))) return std::nullopt;
    return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

template <typename Units>
double valueOfUnits(Units s) {
    if (const auto plain = plainWholeNumber(s)) return *plain;
    const std::string compact = numberCandidate(s);
    const size_t length = numberPrefix(compact);
    if (length == 0) return 0;
    if (const auto whole = wholeNumber(compact, length)) return *whole;
    const double value = std::strtod(compact.substr(0, length).c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

double valueOf(QStringView s) {
    return valueOfUnits(s);
}

double valueOfBytes(QByteArrayView bytes) {
    return valueOfUnits(bytes);
}

int valueAsInt(QStringView s) {
    return static_cast<int>(valueOf(s));
}

qsizetype numberLength(QStringView s) {
    size_t toTake = numberPrefix(numberCandidate(s));
    qsizetype length = 0;
    for (; toTake > 0; ++length)
        if (!isBlank(s[length].unicode())) --toTake;
    return length;
}

QString plainNumber(double value) {
    if (value == 0) return QStringLiteral("0");  // also turns -0 into 0
    char buffer[64];
    if (std::fabs(value) < 1e15 && value == std::trunc(value)) {
        return QString::number(static_cast<long long>(value));
    }
    if (std::fabs(value) < 1e16 && value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
    } else {
        // 15 significant digits hide binary noise such as 1.1*3 = 3.3000000000000003.
        std::snprintf(buffer, sizeof buffer, "%.15g", value);
    }
    return QString::fromLatin1(buffer);
}

QString numberToText(double value) {
    const QString plain = plainNumber(value);
    return plain.startsWith(u'-') ? plain : u' ' + plain;
}

QString numberLine(double value) {
    return numberToText(value) + u' ';
}

// 0 to 99 shared from a table, as the month steps of every scan ask for them (callgrind, a
// thousand calls: 344 instructions a call → 75, the table's making included).
QString twoDigit(int value) {
    if (value < 0 || value > 99) return QString::number(value);
    static const std::array<QString, 100> texts = [] {
        std::array<QString, 100> made;
        for (int n = 0; n < 100; ++n) {
            const QChar digits[] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
            made[n] = QString(digits, 2);
        }
        return made;
    }();
    return texts[value];
}

}  // namespace text
