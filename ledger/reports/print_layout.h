#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace ledger {

// A text placed on a printed page, millimetres from the top left of the printable area.
struct PrintedText {
    QString text;
    int xMm = 0;
    int yMm = 0;
    bool operator==(const PrintedText&) const = default;
};
using PrintedPage = std::vector<PrintedText>;

// The ledger as shown: the title "yy年mm月 口座名：account" at the top, then the grid's rows
// (row 0 the headings) 5 mm apart from 10 mm down. Rows below `pageHeightMm` continue on
// further pages with the same spacing, each page starting with the title and the headings.
std::vector<PrintedPage> ledgerPages(const QString& year, const QString& month,
                                     const QString& account, const std::vector<QStringList>& rows,
                                     int pageHeightMm);

}  // namespace ledger
