/*
 * Lays out text for printing by measuring characters with a width function from the caller, so
 * nothing here depends on a printer. Cells and free text go through the same wrapping, which cuts
 * a text into lines that fit. The ledger pages turn each grid row into as many printed lines as
 * its tallest cell needs and count them in slots, which give both the height on the page and the
 * moment a new page starts. Free text is paged by counting lines alone.
 */
#include "ledger/reports/print_layout.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>

namespace ledger {

namespace {

constexpr int kTitleX = 20;
constexpr int kFirstRowY = 10;
constexpr int kRowStep = 5;
constexpr std::array<int, 5> kColumnX = {10, 40, 70, 90, 120};
constexpr int kColumnGapMm = 1;  // so that a full column never touches the next one

// One code point: a surrogate pair stays whole.
qsizetype characterLength(const QString& text, qsizetype at) {
    return text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
}

bool breaksAfter(QChar c) {
    return c == u')' || c == u' ' || c == u'　';
}

// Where the line starting at `start` ends: as far as fits, at least one character.
qsizetype lineEnd(const QString& text, qsizetype start, double width,
                  const CharacterWidth& widthOf) {
    double used = 0;
    qsizetype end = start;
    while (end < text.size()) {
        const qsizetype length = characterLength(text, end);
        used += widthOf(QStringView(text).sliced(end, length));
        // The first character is taken even when it is wider than the line, so each call moves on
        // and the wrapping loop ends.
        if (used > width && end > start) break;
        end += length;
    }
    if (end == text.size()) return end;
    // Looks back from the last fitting character only through the second half, so that an early
    // blank does not leave a short line: with start 0 and end 10 it tries ends 10 down to 6, then
    // cuts at 10.
    for (qsizetype at = end; at > start + (end - start) / 2; --at)
        if (breaksAfter(text[at - 1])) return at;
    return end;
}

int columnWidth(int column, int pageWidthMm) {
    const int right =
        column + 1 < static_cast<int>(kColumnX.size()) ? kColumnX[column + 1] : pageWidthMm;
    // The first column runs from 10 to 40, less the gap: 29 mm. The lower limit of 1 keeps the
    // last column usable on a page narrower than its start.
    return std::max(1, right - kColumnX[column] - kColumnGapMm);
}

// The printed lines of one grid row, five cells each.
std::vector<QStringList> rowLines(const QStringList& row, int pageWidthMm,
                                  const CharacterWidth& widthOfMm) {
    std::vector<QStringList> columns;
    size_t height = 1;
    for (int c = 0; c < static_cast<int>(kColumnX.size()); ++c) {
        // A cell missing from the row reads as empty and still gives one line, so every column has
        // at least one.
        columns.push_back(wrappedLines(row.value(c), columnWidth(c, pageWidthMm), widthOfMm));
        height = std::max(height, static_cast<size_t>(columns.back().size()));
    }
    std::vector<QStringList> lines(height);
    // Shorter columns are filled up with empty cells, so each line has all five.
    for (size_t i = 0; i < height; ++i)
        for (const QStringList& column : columns) lines[i].append(column.value(qsizetype(i)));
    return lines;
}

// A row's first line places every cell; a further line only the cells that continue.
void placeLine(PrintedPage& page, const QStringList& line, int slot, bool further) {
    const int y = kFirstRowY + kRowStep * slot;
    for (int column = 0; column < static_cast<int>(kColumnX.size()); ++column)
        if (!further || !line.value(column).isEmpty())
            page.push_back({line.value(column), kColumnX[column], y});
}

}  // namespace

QStringList wrappedLines(const QString& text, double width, const CharacterWidth& widthOf) {
    const QString indent(kContinuationIndent, u' ');
    double indentWidth = 0;
    for (QChar blank : indent) indentWidth += widthOf(QStringView(&blank, 1));
    // A width too narrow for the indent drops it.
    const bool indented = width - indentWidth > 0;
    QStringList lines;
    qsizetype start = 0;
    // Runs at least once, so an empty text gives one empty line rather than none.
    do {
        const bool further = !lines.isEmpty() && indented;
        const qsizetype end = lineEnd(text, start, further ? width - indentWidth : width, widthOf);
        lines.append((further ? indent : QString()) + text.mid(start, end - start));
        start = end;
    } while (start < text.size());
    return lines;
}

std::vector<PrintedPage> ledgerPages(const QString& year, const QString& month,
                                     const QString& account, const std::vector<QStringList>& rows,
                                     int pageHeightMm, int pageWidthMm,
                                     const CharacterWidth& widthOfMm) {
    const QString title =
        year + QStringLiteral("年") + month + QStringLiteral("月 口座名：") + account;
    // Slots of one page, the headings' slot included; a line of text needs one step of height.
    const size_t perPage = static_cast<size_t>(std::max(2, (pageHeightMm - kFirstRowY) / kRowStep));
    const std::vector<QStringList> headings =
        rows.empty() ? std::vector<QStringList>{} : rowLines(rows.front(), pageWidthMm, widthOfMm);

    std::vector<PrintedPage> pages;
    size_t slot = 0;
    // Lines are passed by their index within the row, since any index above 0 marks a
    // continuation, whose empty cells are not placed.
    const auto placeRow = [&](const std::vector<QStringList>& lines, size_t from, size_t to) {
        for (size_t i = from; i < to; ++i)
            placeLine(pages.back(), lines[i], static_cast<int>(slot++), i > 0);
    };
    const auto newPage = [&](bool withHeadings) {
        pages.push_back({{title, kTitleX, 0}});
        slot = 0;
        if (withHeadings) placeRow(headings, 0, headings.size());
    };
    newPage(false);
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<QStringList> lines =
            r == 0 ? headings : rowLines(rows[r], pageWidthMm, widthOfMm);
        // A row that fits a page is not split between two.
        const bool fitsAPage = headings.size() + lines.size() <= perPage;
        if (r > 0 && fitsAPage && slot + lines.size() > perPage) newPage(true);
        for (size_t i = 0; i < lines.size(); ++i) {
            // Reached in the middle of a row only when it is too tall for one page; it then
            // continues under fresh headings.
            if (slot >= perPage) newPage(true);
            placeRow(lines, i, i + 1);
        }
    }
    return pages;
}

std::vector<QStringList> textPages(const QString& text, double width, int linesPerPage,
                                   const CharacterWidth& widthOf) {
    // CR LF comes first in the pattern, so that the pair counts as one line end and not two.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const qsizetype perPage = std::max(1, linesPerPage);
    std::vector<QStringList> pages(1);
    for (const QString& line : text.split(lineEnd)) {
        for (const QString& printed : wrappedLines(line, width, widthOf)) {
            // A page is opened only when a line is waiting for it, so a text that exactly fills
            // its pages gets no blank one at the end.
            if (pages.back().size() == perPage) pages.emplace_back();
            pages.back().append(printed);
        }
    }
    return pages;
}

}  // namespace ledger
