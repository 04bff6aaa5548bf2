#include "cli/table.h"

#include <algorithm>

#include "cli/output.h"
#include "text/cp932.h"

namespace cli {

namespace {

// A cell's width as text::byteWidth counts it, ASCII without a call: most cells of a listing
// are dates and numbers (callgrind, BM_CliSearchItem40Years: the command 32.0 M → 31.2 M
// instructions).
int cellWidth(QStringView cell) {
    int width = 0;
    const QChar* c = cell.begin();
#if defined(__SSE2__)
    // Eight ASCII units at once, as a date's first eight are (callgrind,
    // BM_CliSearchItem40Years: the listing 4.76 M → 4.48 M instructions).
    for (; cell.end() - c >= 8; c += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        if (_mm_movemask_epi8(asciiUnits(units)) != 0xFFFF) break;
        width += 8;
    }
#endif
    for (; c != cell.end(); ++c) width += c->unicode() < 0x80 ? 1 : text::cp932Width(*c);
    return width;
}

}  // namespace

// The widths in one array and the lines written as UTF-8 straight into the bytes, each at
// its place, where lines of text were joined and then converted (callgrind,
// BM_CliSearchItem40Years: printing the listing 16.3 M → 8.1 M instructions). The cells are
// walked row by row and the sides looked up in plain bools, where a division for each cell's
// column and a bit vector's lookups took more (the listing 4.99 M → 4.76 M).
void appendAlignedColumns(QByteArray& out, std::span<const QStringView> cells, std::size_t columns,
                          const std::vector<bool>& left) {
    if (columns == 0) return;
    const std::size_t rows = cells.size() / columns;
    std::vector<int> cellWidths(cells.size());
    std::vector<int> widths(columns, 0);
    qsizetype units = 0;
    for (std::size_t k = 0; k < rows * columns;) {
        for (std::size_t column = 0; column < columns; ++column, ++k) {
            const QStringView cell = cells[k];
            cellWidths[k] = cellWidth(cell);
            widths[column] = std::max(widths[column], cellWidths[k]);
            units += cell.size();
        }
    }
    std::vector<char> padAfter(columns);
    for (std::size_t column = 0; column < columns && column < left.size(); ++column)
        padAfter[column] = left[column];
    qsizetype blanks = 2 * qsizetype(columns);  // at most a line: the widths, the gaps and the LF
    for (const int width : widths) blanks += width;
    const qsizetype at = out.size();
    // A unit takes three bytes at most, and the conversion one more place after the last.
    out.resize(at + qsizetype(rows) * (blanks + 1) + 3 * units + 1);
    char* const start = out.data();
    char* next = start + at;
    for (std::size_t k = 0; k < rows * columns;) {
        char* const line = next;
        for (std::size_t column = 0; column < columns; ++column, ++k) {
            if (column > 0) next = std::fill_n(next, 2, ' ');
            const int missing = widths[column] - cellWidths[k];
            if (!padAfter[column]) next = std::fill_n(next, missing, ' ');
            next = writeUtf8(cells[k], next);
            if (padAfter[column]) next = std::fill_n(next, missing, ' ');
        }
        while (next != line && next[-1] == ' ') --next;
        *next++ = '\n';
    }
    out.truncate(next - start);
}

// A row short of cells ends in empty ones: the blanks they would take end the line and go.
void appendAlignedColumns(QByteArray& out, const std::vector<QStringList>& rows,
                          const std::vector<bool>& left) {
    qsizetype columns = 0;
    for (const QStringList& row : rows) columns = std::max(columns, row.size());
    std::vector<QStringView> cells(rows.size() * std::size_t(columns));
    for (std::size_t r = 0; r < rows.size(); ++r)
        std::copy(rows[r].begin(), rows[r].end(), cells.begin() + r * std::size_t(columns));
    appendAlignedColumns(out, cells, std::size_t(columns), left);
}

void showAsTableCell(QChar* begin, QChar* end) {
    for (QChar* c = begin; c != end; ++c) {
        if (*c == u'\\')
            *c = QChar(0x00A5);
        else if (*c == u'\t' || *c == u'\r' || *c == u'\n')
            *c = u' ';
    }
}

void printColumns(std::ostream& out, const std::vector<QStringList>& rows,
                  const std::vector<bool>& left) {
    QByteArray bytes;
    appendAlignedColumns(bytes, rows, left);
    out.write(bytes.constData(), bytes.size());
}

}  // namespace cli
