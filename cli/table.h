#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>
#include <ostream>
#include <span>
#include <vector>

namespace cli {

// Rows of cells as UTF-8 lines of aligned columns, each ending in LF, two blanks apart, widths
// counted as a fixed-pitch Japanese font shows them (a full-width character takes two
// places). The columns marked left are padded after the text, the others before; no line ends
// in blanks.
void appendAlignedColumns(QByteArray& out, const std::vector<QStringList>& rows,
                          const std::vector<bool>& left);

// The same lines of cells given row after row, `columns` to a row.
void appendAlignedColumns(QByteArray& out, std::span<const QStringView> cells, std::size_t columns,
                          const std::vector<bool>& left);

// A listing's cell as its table shows it, changed in place: the yen sign for each backslash,
// and a blank for each tab or line break, which would start another cell or row.
void showAsTableCell(QChar* begin, QChar* end);

// The same lines printed.
void printColumns(std::ostream& out, const std::vector<QStringList>& rows,
                  const std::vector<bool>& left);

}  // namespace cli
