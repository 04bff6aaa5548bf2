/*
 * Reads and writes whole CP932 files through a FileSystem and cuts their contents into lines. The
 * writers encode first and hand bytes to the file system only when the encoding succeeds; what it
 * reports then becomes a Status through writeStatus, which picks the message. One rule for line
 * ends is applied twice, to decoded text and to raw bytes, and the simpler line functions are
 * built on those two scans.
 */
#include "store/text_file.h"

#include "text/cp932.h"

namespace store {

namespace {

// Encoding first, so that a refused text touches no file.
std::optional<QByteArray> encodeOrFail(const QString& content, Status& status) {
    // The status is touched only on failure, so a caller that gets no bytes can return it as it
    // is.
    const auto bytes = text::encodeCp932(content);
    if (!bytes) status = Status::failure(text::unencodableMessage(text::firstUnencodable(content)));
    return bytes;
}

// What a file needs so that an append starts on a line of its own: nothing when it is empty
// or ends with CR LF (or a bare LF), LF after a bare CR, else CR LF.
QByteArray lineEndToFinish(const QByteArray& old) {
    if (old.isEmpty() || old.endsWith('\n')) return {};
    // After "a\r" a full CR LF would give "a\r\r\n", which the splitters below read as two ends
    // with an empty line between.
    return old.endsWith('\r') ? QByteArray("\n") : QByteArray("\r\n");
}

}  // namespace

std::optional<QString> readText(FileSystem& fs, const QString& path) {
    const auto bytes = fs.read(path);
    if (!bytes) return std::nullopt;
    return text::decodeCp932(*bytes);
}

Status replaceText(FileSystem& fs, const QString& path, const QString& content) {
    Status status;
    const auto bytes = encodeOrFail(content, status);
    if (!bytes) return status;
    return writeStatus(path, fs.replace(path, *bytes));
}

QByteArray withLineAdded(const QByteArray& bytes, const QByteArray& line) {
    // The line goes in as given, so any end it should have must be part of it: "a\r" with "b\r\n"
    // gives "a\r\nb\r\n".
    return bytes + lineEndToFinish(bytes) + line;
}

Status createText(FileSystem& fs, const QString& path, const QString& content) {
    Status status;
    const auto bytes = encodeOrFail(content, status);
    if (!bytes) return status;
    return writeStatus(path, fs.create(path, *bytes));
}

Status writeText(FileSystem& fs, const QString& path, const QString& content) {
    // The answer can be out of date by the time of the write; a file that appears after "absent"
    // makes createText fail instead of being overwritten.
    switch (fs.exists(path)) {
        case Existence::present:
            return replaceText(fs, path, content);
        case Existence::absent:
            return createText(fs, path, content);
        case Existence::unknown:
            break;
    }
    return Status::failure(unreadableMessage(path));
}

std::vector<RawLine> splitLinesWithEnds(const QString& text) {
    std::vector<RawLine> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') continue;
        // In "a\r\n\nb" the first end takes two characters and the second one, which gives the
        // lines "a", "" and "b".
        const qsizetype endLength =
            c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n' ? 2 : 1;
        lines.push_back({text.mid(start, i - start), text.mid(i, endLength)});
        // The loop's own step passes the last character of the end, so only the rest is skipped
        // here.
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back({text.mid(start), {}});
    return lines;
}

std::vector<QByteArrayView> byteLineViews(QByteArrayView bytes) {
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        // Steps onto the LF so that the slice takes both bytes: for "a\r\nb", i goes from 1 to 2
        // and the first view is three bytes long.
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        lines.push_back(bytes.sliced(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size()) lines.push_back(bytes.sliced(start));
    return lines;
}

std::vector<QByteArray> splitByteLines(const QByteArray& bytes) {
    std::vector<QByteArray> lines;
    // toByteArray copies, so these lines do not depend on the bytes staying alive.
    for (const QByteArrayView line : byteLineViews(bytes)) lines.push_back(line.toByteArray());
    return lines;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    for (const RawLine& line : splitLinesWithEnds(text)) lines.append(line.text);
    return lines;
}

std::optional<QStringList> readLines(FileSystem& fs, const QString& path) {
    const auto content = readText(fs, path);
    if (!content) return std::nullopt;
    return splitLines(*content);
}

QString joinLines(const QStringList& lines) {
    QString out;
    for (const QString& line : lines) out += line + QStringLiteral("\r\n");
    return out;
}

QString writeFailedMessage(const QString& path) {
    return QStringLiteral("%1に書き込めませんでした").arg(path.section(u'/', -1));
}

QString writeFailedMessage(const QString& path, const Written& written) {
    // Skipping empty sections lets a path that ends in a slash still give a name: "a/b/" gives
    // "b", where a plain last section would be empty.
    const QString name = (written.failedPath().isEmpty() ? path : written.failedPath())
                             .section(u'/', -1, -1, QString::SectionSkipEmpty);
    switch (written.error()) {
        case WriteError::noSpace:
            return QStringLiteral("ディスクがいっぱいのため%1に書き込めませんでした").arg(name);
        case WriteError::readOnly:
            return QStringLiteral("読み取り専用のため%1に書き込めませんでした").arg(name);
        case WriteError::none:
        case WriteError::failed:
            break;
    }
    return QStringLiteral("%1に書き込めませんでした").arg(name);
}

Status writeStatus(const QString& path, const Written& written) {
    return written ? Status::success() : Status::failure(writeFailedMessage(path, written));
}

QString unreadableMessage(const QString& path) {
    return QStringLiteral("%1が読めません").arg(path.section(u'/', -1));
}

}  // namespace store
