#include "cli/table.h"

#include "text/byte_width.h"

namespace cli {

QStringList alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& left) {
    std::vector<std::vector<int>> cellWidths;
    cellWidths.reserve(rows.size());
    std::vector<int> widths;
    for (const QStringList& cells : rows) {
        widths.resize(std::max(widths.size(), std::size_t(cells.size())), 0);
        std::vector<int>& row = cellWidths.emplace_back();
        for (qsizetype column = 0; column < cells.size(); ++column) {
            row.push_back(text::byteWidth(cells[column]));
            widths[column] = std::max(widths[column], row.back());
        }
    }
    QStringList lines;
    lines.reserve(qsizetype(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QStringList& cells = rows[r];
        QString line;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            if (column > 0) line += QStringLiteral("  ");
            const bool padAfter = std::size_t(column) < left.size() && left[column];
            const qsizetype blanks = widths[column] - cellWidths[r][column];
            if (!padAfter) line.resize(line.size() + blanks, u' ');
            line += cells[column];
            if (padAfter) line.resize(line.size() + blanks, u' ');
        }
        while (line.endsWith(u' ')) line.chop(1);
        lines.append(line);
    }
    return lines;
}

}  // namespace cli
