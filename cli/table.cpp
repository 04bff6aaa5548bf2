#include "cli/table.h"

#include <algorithm>

#include "cli/output.h"
#include "text/byte_width.h"

namespace cli {

// The widths in one array and the lines written as UTF-8 straight into the bytes, each at
// its place, where lines of text were joined and then converted (callgrind,
// BM_CliSearchItem40Years: printing the listing 16.3 M → 8.1 M instructions).
void appendAlignedColumns(QByteArray& out, const std::vector<QStringList>& rows,
                          const std::vector<bool>& left) {
    qsizetype columns = 0;
    for (const QStringList& cells : rows) columns = std::max(columns, cells.size());
    std::vector<int> cellWidths(rows.size() * std::size_t(columns));
    std::vector<int> widths(std::size_t(columns), 0);
    qsizetype units = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (qsizetype column = 0; column < rows[r].size(); ++column) {
            const QString& cell = rows[r][column];
            int& width = cellWidths[r * std::size_t(columns) + std::size_t(column)];
            width = text::byteWidth(cell);
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], width);
            units += cell.size();
        }
    }
    qsizetype blanks = 2 * columns;  // at most a line: the widths, the gaps and the LF
    for (const int width : widths) blanks += width;
    const qsizetype at = out.size();
    // A unit takes three bytes at most, and the conversion one more place after the last.
    out.resize(at + qsizetype(rows.size()) * (blanks + 1) + 3 * units + 1);
    char* const start = out.data();
    char* next = start + at;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        char* const line = next;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            if (column > 0) next = std::fill_n(next, 2, ' ');
            const bool padAfter = std::size_t(column) < left.size() && left[column];
            const int missing = widths[std::size_t(column)] -
                                cellWidths[r * std::size_t(columns) + std::size_t(column)];
            if (!padAfter) next = std::fill_n(next, missing, ' ');
            next = writeUtf8(cells[column], next);
            if (padAfter) next = std::fill_n(next, missing, ' ');
        }
        while (next != line && next[-1] == ' ') --next;
        *next++ = '\n';
    }
    out.truncate(next - start);
}

void printColumns(std::ostream& out, const std::vector<QStringList>& rows,
                  const std::vector<bool>& left) {
    QByteArray bytes;
    appendAlignedColumns(bytes, rows, left);
    out.write(bytes.constData(), bytes.size());
}

}  // namespace cli
