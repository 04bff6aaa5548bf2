#include "cli/table.h"

#include "text/byte_width.h"

namespace cli {

QStringList alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& left) {
    std::vector<int> widths;
    for (const QStringList& cells : rows) {
        widths.resize(std::max(widths.size(), std::size_t(cells.size())), 0);
        for (qsizetype column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column], text::byteWidth(cells[column]));
    }
    QStringList lines;
    for (const QStringList& cells : rows) {
        QString line;
        for (qsizetype column = 0; column < cells.size(); ++column) {
            if (column > 0) line += QStringLiteral("  ");
            const bool padAfter = std::size_t(column) < left.size() && left[column];
            line += padAfter ? text::padRight(cells[column], widths[column])
                             : text::padLeft(cells[column], widths[column]);
        }
        while (line.endsWith(u' ')) line.chop(1);
        lines.append(line);
    }
    return lines;
}

}  // namespace cli
