#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "store/file_system.h"
#include "store/status.h"

namespace store {

// Text files of the data directory: CP932, read whole, replaced atomically.

// A CP932 text file decoded whole; nothing when it cannot be read.
std::optional<QString> readText(FileSystem& fs, const QString& path);

// Encodes and replaces the file; refuses a text with no CP932 form, writing nothing.
Status replaceText(FileSystem& fs, const QString& path, const QString& content);
// The bytes of a file with a line added at the end; after a last line without its line end
// the added line still starts a line of its own.
QByteArray withLineAdded(const QByteArray& bytes, const QByteArray& line);

// Makes a new file; fails when the name exists, so that a file that could not be seen is
// never replaced by a fresh one.
Status createText(FileSystem& fs, const QString& path, const QString& content);
// Replaces the file, or creates it where the name is free; a name that cannot be examined is
// left alone.
Status writeText(FileSystem& fs, const QString& path, const QString& content);

// Lines of a text; CR LF, CR and LF each end a line, and a final line end adds no empty line.
QStringList splitLines(const QString& text);

// The same lines, each with the line end it had (empty for a last line without one), so that
// a rewrite can keep every line it does not change byte for byte.
struct RawLine {
    QString text;
    QString end;
};
std::vector<RawLine> splitLinesWithEnds(const QString& text);

// The lines of CP932 bytes, each with its line end; CR LF, CR and LF each end a line (no
// CP932 character holds a CR or LF byte). A rewrite that moves or drops lines keeps every
// other byte.
std::vector<QByteArray> splitByteLines(const QByteArray& bytes);
// The same lines as views into the bytes, which must outlive them.
std::vector<QByteArrayView> byteLineViews(QByteArrayView bytes);

// The lines of a CP932 text file; nothing when it cannot be read.
std::optional<QStringList> readLines(FileSystem& fs, const QString& path);

// The lines joined, each followed by CR LF.
QString joinLines(const QStringList& lines);

// The messages of a file that could not be written or read.
QString writeFailedMessage(const QString& path);
// Saying why, when the file layer told: a full disk, a read-only folder or medium; naming
// the file that failed where that was another than the one written.
QString writeFailedMessage(const QString& path, const Written& written);
// Success, or the failure of a write with its message.
Status writeStatus(const QString& path, const Written& written);
QString unreadableMessage(const QString& path);

}  // namespace store
