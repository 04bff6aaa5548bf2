#include "cli/table.h"

#include <algorithm>

#include "text/byte_width.h"

namespace cli {

// The widths in one array and each line written in place at its final size (callgrind,
// BM_CliSearchItem40Years, with the rows shared by tableLines: formatting the table 35.2 M →
// 12.5 M instructions).
QStringList alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& left) {
    qsizetype columns = 0;
    for (const QStringList& cells : rows) columns = std::max(columns, cells.size());
    std::vector<int> cellWidths(rows.size() * std::size_t(columns));
    std::vector<int> widths(std::size_t(columns), 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (qsizetype column = 0; column < rows[r].size(); ++column) {
            int& width = cellWidths[r * std::size_t(columns) + std::size_t(column)];
            width = text::byteWidth(rows[r][column]);
            widths[std::size_t(column)] = std::max(widths[std::size_t(column)], width);
        }
    }
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        qsizetype size = 2 * cells.size();
        for (qsizetype column = 0; column < cells.size(); ++column)
            size += widths[std::size_t(column)] + cells[column].size();
        QString line(size, Qt::Uninitialized);
        QChar* const start = line.data();
        QChar* next = start;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            if (column > 0) next = std::fill_n(next, 2, u' ');
            const bool padAfter = std::size_t(column) < left.size() && left[column];
            const int blanks = widths[std::size_t(column)] -
                               cellWidths[r * std::size_t(columns) + std::size_t(column)];
            if (!padAfter) next = std::fill_n(next, blanks, u' ');
            next = std::copy(cells[column].begin(), cells[column].end(), next);
            if (padAfter) next = std::fill_n(next, blanks, u' ');
        }
        while (next != start && next[-1] == u' ') --next;
        line.truncate(next - start);
        lines.append(line);
    }
    return lines;
}

}  // namespace cli
