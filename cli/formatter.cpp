#include "cli/formatter.h"

#include <algorithm>
#include <map>

#include "cli/output.h"
#include "cli/table.h"

namespace cli {

namespace {

QStringList header(const Listing& listing) {
    QStringList captions;
    for (const Column& column : listing.columns) captions.append(column.caption);
    return captions;
}

bool breaksLine(QChar c) {
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// A tab or line break inside a cell would start another cell or row.
QString oneLine(const QString& text) {
    if (std::none_of(text.begin(), text.end(), breaksLine)) return text;
    QString cell = text;
    std::replace_if(cell.begin(), cell.end(), breaksLine, u' ');
    return cell;
}

bool needsTableCell(QChar c) {
    return c == u'\\' || breaksLine(c);
}

// The lines before and after the table, UTF-8 with yen signs.
void appendLines(QByteArray& out, const QStringList& lines) {
    for (const QString& line : lines) {
        const QString text = withYenSigns(line);
        const qsizetype at = out.size();
        out.resize(at + 3 * text.size() + 2);
        char* const start = out.data();
        char* next = writeUtf8(text, start + at);
        *next++ = '\n';
        out.truncate(next - start);
    }
}

// The rows shared rather than copied cell by cell, a cell copied only where it holds a yen sign
// or breaks a line, and the lines written as UTF-8 at once (what it buys with
// appendAlignedColumns: see there).
QByteArray tableBytes(const Listing& listing) {
    std::vector<QStringList> rows;
    rows.reserve(listing.rows.size() + 1);
    rows.push_back(header(listing));
    for (const QStringList& row : listing.rows) {
        QStringList& cells = rows.emplace_back(row);
        for (qsizetype k = 0; k < cells.size(); ++k) {
            const QString& cell = std::as_const(cells)[k];
            if (std::any_of(cell.begin(), cell.end(), needsTableCell)) {
                QString& shown = cells[k];
                showAsTableCell(shown.begin(), shown.end());
            }
        }
    }
    std::vector<bool> left;
    for (const Column& column : listing.columns) left.push_back(!column.number);
    QByteArray bytes;
    appendLines(bytes, listing.before);
    appendAlignedColumns(bytes, rows, left);
    appendLines(bytes, listing.after);
    return bytes;
}

// Quoted as RFC 4180 asks when the cell holds a separator, a quote or a line break, or
// begins or ends with a blank that a reader might trim.
QString csvCell(const QString& cell) {
    const bool quote = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
                       cell.contains(u'\r') || cell.startsWith(u' ') || cell.endsWith(u' ');
    if (!quote) return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList separatedLines(const Listing& listing, QChar separator,
                           QString (*cell)(const QString&)) {
    const auto line = [&](const QStringList& row) {
        QStringList cells;
        for (const QString& text : row) cells.append(cell(text));
        return cells.join(separator);
    };
    QStringList lines{line(header(listing))};
    for (const QStringList& row : listing.rows) lines.append(line(row));
    return lines;
}

QString jsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            out += u'\\' + QString(c);
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            out += c;
    }
    return out + u'"';
}

// A number column's cell as a JSON number; an empty one is null, any other text a string.
QString jsonValue(const QString& cell, bool number) {
    if (!number) return jsonString(cell);
    if (cell.trimmed().isEmpty()) return QStringLiteral("null");
    bool isNumber = false;
    const double value = cell.trimmed().toDouble(&isNumber);
    return isNumber ? QString::number(value, 'g', 17) : jsonString(cell);
}

QStringList jsonLines(const Listing& listing) {
    if (listing.rows.empty()) return {QStringLiteral("[]")};
    QStringList lines{QStringLiteral("[")};
    for (std::size_t row = 0; row < listing.rows.size(); ++row) {
        QStringList fields;
        for (std::size_t column = 0; column < listing.columns.size(); ++column) {
            const Column& c = listing.columns[column];
            fields.append(jsonString(c.key) + QStringLiteral(": ") +
                          jsonValue(listing.rows[row].value(qsizetype(column)), c.number));
        }
        const bool last = row + 1 == listing.rows.size();
        lines.append(QStringLiteral("  {") + fields.join(QStringLiteral(", ")) +
                     (last ? QStringLiteral("}") : QStringLiteral("},")));
    }
    lines.append(QStringLiteral("]"));
    return lines;
}

// The lines of TSV, CSV or JSON: each cell without the blanks that pad it for the window.
QStringList dataLines(const Listing& bookTexts, Format format) {
    Listing listing = bookTexts;
    for (QStringList& row : listing.rows)
        for (qsizetype k = 0; k < row.size(); ++k) {
            const QString& cell = std::as_const(row)[k];
            const QString text = withYenSigns(cell.trimmed());
            if (!text.isSharedWith(cell)) row[k] = text;
        }
    if (format == Format::tsv) return separatedLines(listing, u'\t', &oneLine);
    if (format == Format::csv) return separatedLines(listing, u',', &csvCell);
    return jsonLines(listing);
}

}  // namespace

CLI::Option* addFormatOption(CLI::App* command, Format& format, const std::string& description) {
    const std::map<std::string, Format> names{{"table", Format::table},
                                              {"tsv", Format::tsv},
                                              {"csv", Format::csv},
                                              {"json", Format::json}};
    return command->add_option("--format", format, description)
        ->type_name("table|tsv|csv|json")
        ->transform(CLI::CheckedTransformer(names).description(""));
}

void printListing(std::ostream& out, const Listing& listing, Format format) {
    if (format == Format::table) {
        const QByteArray bytes = tableBytes(listing);
        out.write(bytes.constData(), bytes.size());
        return;
    }
    const QByteArray utf8 = (dataLines(listing, format).join(u'\n') + u'\n').toUtf8();
    out.write(utf8.constData(), utf8.size());
}

}  // namespace cli
