#pragma once

#include <QStringList>
#include <vector>

namespace cli {

// Rows of cells as lines of aligned columns, two blanks apart, widths counted as a
// fixed-pitch Japanese font shows them (a full-width character takes two places). The
// columns marked left are padded after the text, the others before; no line ends in blanks.
QStringList alignedColumns(const std::vector<QStringList>& rows, const std::vector<bool>& left);

}  // namespace cli
