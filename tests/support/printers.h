/*
 * Lets GoogleTest print these types legibly when an expectation fails. Each overload stands in its
 * type's own namespace, where argument-dependent lookup finds it.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

#include "store/month_file.h"
#include "text/month.h"

// Readable failure output: texts as UTF-8, bytes with non-printable ones escaped.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    *os << '"';
    for (const char c : bytes) {
        // Plain char may be signed, and a negative value would index outside kHex.
        const auto b = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so one in the output starts an escape.
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            *os << c;
        } else {
            *os << "\\x" << kHex[b >> 4] << kHex[b & 0xF];
        }
    }
    *os << '"';
}

namespace text {
inline void PrintTo(const MonthKey& m, std::ostream* os) {
    *os << m.key().toStdString();
}
}  // namespace text

namespace store {
inline void PrintTo(const Entry& e, std::ostream* os) {
    *os << '{' << e.head.toStdString() << " | " << e.code.toStdString() << " | "
        << e.amount.toStdString() << '}';
}
}  // namespace store
