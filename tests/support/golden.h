#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "support/memory_file_system.h"
#include "text/cp932.h"

// Golden files: tests/data/<case>/ holds an input data directory book/ and the exact bytes an
// operation on it must produce, each in a file of its own.
namespace support {

inline QString goldenPath(const QString& caseName, const QString& name = {}) {
    return QStringLiteral(MOZURA_TEST_DATA "/") + caseName + u'/' + name;
}

// The bytes of a golden file; empty when it is missing, which then shows as a difference.
inline QByteArray goldenBytes(const QString& caseName, const QString& name) {
    QFile file(goldenPath(caseName, name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

namespace detail {
inline QList<QByteArray> linesWithEnds(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype lf = bytes.indexOf('\n', start);
        const qsizetype end = lf < 0 ? bytes.size() : lf + 1;
        lines.append(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

inline QString shown(const QByteArray& line) {
    QString text = text::decodeCp932(line);
    text.replace(u'\r', QStringLiteral("<CR>")).replace(u'\n', QStringLiteral("<LF>"));
    return u'«' + text + u'»';
}
}  // namespace detail

// Empty when the bytes are equal; otherwise the first line that differs, decoded, with its
// number, so that a report layout can be read in the failure.
inline QString firstDifference(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected) return {};
    const auto got = detail::linesWithEnds(actual);
    const auto want = detail::linesWithEnds(expected);
    for (qsizetype i = 0; i < std::max(got.size(), want.size()); ++i) {
        const QByteArray g = i < got.size() ? got[i] : QByteArray();
        const QByteArray w = i < want.size() ? want[i] : QByteArray();
        if (g != w) {
            return QStringLiteral("line %1: expected %2, got %3")
                .arg(i + 1)
                .arg(i < want.size() ? detail::shown(w) : QStringLiteral("(end)"))
                .arg(i < got.size() ? detail::shown(g) : QStringLiteral("(end)"));
        }
    }
    return QStringLiteral("the bytes differ");
}

inline QString goldenDifference(const QByteArray& actual, const QString& caseName,
                                const QString& name) {
    const QString difference = firstDifference(actual, goldenBytes(caseName, name));
    return difference.isEmpty() ? difference : caseName + u'/' + name + u' ' + difference;
}

// Copies every file of tests/data/<case>/book/ into a directory on disk (a prefix ending
// with '/'), or into a file system in memory under a prefix.
inline bool copyGoldenBook(const QString& caseName, const QString& targetPrefix) {
    const QDir book(goldenPath(caseName, QStringLiteral("book")));
    const QStringList names = book.entryList(QDir::Files | QDir::Hidden);
    if (names.isEmpty()) return false;
    for (const QString& name : names) {
        QFile::remove(targetPrefix + name);
        if (!QFile::copy(book.filePath(name), targetPrefix + name)) return false;
        QFile(targetPrefix + name).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

inline bool loadGoldenBook(const QString& caseName, MemoryFileSystem& fs, const QString& prefix) {
    const QDir book(goldenPath(caseName, QStringLiteral("book")));
    const QStringList names = book.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        QFile file(book.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return false;
        fs.files[prefix + name] = file.readAll();
    }
    return !names.isEmpty();
}

}  // namespace support

// EXPECT_GOLDEN(bytes, "case", "file"): the bytes equal tests/data/case/file.
#define EXPECT_GOLDEN(actual, caseName, name)                                                      \
    EXPECT_EQ(support::goldenDifference((actual), QStringLiteral(caseName), QStringLiteral(name)), \
              QString())
