#pragma once

#include <QString>
#include <QStringList>
#include <functional>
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

// The printed width of one character (one code point), in the unit the layout is made in.
using CharacterWidth = std::function<double(QStringView character)>;

// Blanks in front of each further line of a text that does not fit its width.
inline constexpr int kContinuationIndent = 2;

// A text in lines no wider than `width`: a text that does not fit continues on the next
// lines, indented; nothing is left out. A break falls after ")" or a blank where one lies in
// the line's second half, else after the last character that fits.
QStringList wrappedLines(const QString& text, double width, const CharacterWidth& widthOf);

// The ledger as shown: the title "yy年mm月 口座名：account" at the top, then the grid's rows
// (row 0 the headings) 5 mm apart from 10 mm down. Each cell stays inside its column (up to
// the next column, the last one up to `pageWidthMm`), continuing on further lines, and a row
// so made taller moves the rows below it down. Rows below `pageHeightMm` continue on further
// pages with the same spacing, each page starting with the title and the headings.
std::vector<PrintedPage> ledgerPages(const QString& year, const QString& month,
                                     const QString& account, const std::vector<QStringList>& rows,
                                     int pageHeightMm, int pageWidthMm,
                                     const CharacterWidth& widthOfMm);

// A multi-line text (CR LF, CR or LF line ends) as printed lines, each wrapped to `width`,
// `linesPerPage` to a page.
std::vector<QStringList> textPages(const QString& text, double width, int linesPerPage,
                                   const CharacterWidth& widthOf);

}  // namespace ledger
