/*
 * Turns fields into CSV lines and writes such lines to a file in the chosen encoding.
 */
#include "ledger/reports/csv_text.h"

#include "store/text_file.h"
#include "text/cp932.h"

namespace ledger {

QString csvLine(const QStringList& fields) {
    QStringList quoted;
    for (const QString& field : fields) {
        const bool needsQuotes = field.contains(u',') || field.contains(u'"') ||
                                 field.contains(u'\r') || field.contains(u'\n');
        if (!needsQuotes) {
            quoted.append(field);
            continue;
        }
        QString inner = field;
        // Inner quotes are doubled before the outer pair is added, or that pair would be doubled
        // too: a"b becomes "a""b".
        inner.replace(u'"', QStringLiteral("\"\""));
        quoted.append(u'"' + inner + u'"');
    }
    return quoted.join(u',');
}

store::Status writeCsvFile(store::FileSystem& fs, const QString& path, const QStringList& lines,
                           CsvEncoding encoding) {
    // Trimmed for this test only; the path is used as given.
    if (path.trimmed().isEmpty())
        return store::Status::failure(QStringLiteral("出力するファイル名を入れてください"));
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    QByteArray bytes;
    // The whole text is encoded before the file is touched, so a character that CP932 lacks fails
    // here and leaves an existing file as it was.
    if (encoding == CsvEncoding::Cp932) {
        const auto encoded = text::encodeCp932(text);
        if (!encoded)
            return store::Status::failure(text::unencodableMessage(text::firstUnencodable(text)));
        bytes = *encoded;
    } else {
        bytes = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }
    if (!fs.replace(path, bytes)) return store::Status::failure(store::writeFailedMessage(path));
    return store::Status::success();
}

}  // namespace ledger
