#pragma once

#include <QByteArray>
#include <QStringList>
#include <ostream>
#include <vector>

namespace cli {

// Rows of cells as UTF-8 lines of aligned columns, each ending in LF, two blanks apart, widths
// counted as a fixed-pitch Japanese font shows them (a full-width character takes two
// places). The columns marked left are padded after the text, the others before; no line ends
// in blanks.
void appendAlignedColumns(QByteArray& out, const std::vector<QStringList>& rows,
                          const std::vector<bool>& left);

// The same lines printed.
void printColumns(std::ostream& out, const std::vector<QStringList>& rows,
                  const std::vector<bool>& left);

}  // namespace cli
