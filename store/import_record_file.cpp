/*
 * Reads the record of booked statement rows and forms its lines. An absent file is an empty
 * record, while one that cannot be examined or read gives nothing, so a caller can tell "no rows
 * yet" from "not known".
 */
#include "store/import_record_file.h"

#include "store/fields.h"
#include "store/text_file.h"

namespace store {

QString importRecordPath(const DataDir& dir) {
    return dir.path(QStringLiteral("取込記録.dat"));
}

std::optional<std::vector<ImportedRow>> readImportRecord(const DataDir& dir) {
    const QString path = importRecordPath(dir);
    switch (dir.fs->exists(path)) {
        case Existence::absent:
            return std::vector<ImportedRow>();
        case Existence::unknown:
            return std::nullopt;
        case Existence::present:
            break;
    }
    const auto content = readText(*dir.fs, path);
    if (!content) return std::nullopt;
    std::vector<ImportedRow> rows;
    for (const QString& line : splitLines(*content)) {
        FieldReader reader(line);
        if (reader.atEnd(true)) continue;
        ImportedRow row;
        // A line that ends early leaves its remaining fields empty.
        for (QString* field : {&row.account, &row.date, &row.amount, &row.item})
            if (!reader.atEnd(false)) *field = reader.nextView().toString();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString importRecordLine(const ImportedRow& row) {
    // One arg call with four texts fills all the places at once, so a "%1" inside an item stays as
    // it is.
    return QStringLiteral("%1,%2,%3,\"%4\"\r\n").arg(row.account, row.date, row.amount, row.item);
}

}  // namespace store
