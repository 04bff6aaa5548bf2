/*
 * Draws text on printer pages, either flowed line by line or at given positions. Layout is
 * reckoned in millimetres and drawing in device units, with unitsPerMillimetre converting between
 * them. Both drawers call newPage only between pages, since beginning the painter has already
 * opened the first.
 */
#include "ui/print_text.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

namespace ui {

// The returned function holds copies of the metrics and scale, so it does not depend on the
// painter afterwards. At 254 dots per inch a millimetre is 10 units, and an advance of 35 units
// gives 3.5.
ledger::CharacterWidth millimetreWidths(const QPainter& painter, const QPagedPaintDevice& printer) {
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal perMm = unitsPerMillimetre(printer);
    return [metrics, perMm](QStringView character) {
        return metrics.horizontalAdvance(character.toString()) / perMm;
    };
}

void drawTextPages(QPainter& painter, QPagedPaintDevice& printer, const QString& text,
                   const QFont& font) {
    // The font is bound to the printer's resolution and set first, because millimetreWidths
    // measures with the painter's font.
    painter.setFont(QFont(font, &printer));
    const QFontMetricsF metrics(painter.font(), &printer);
    const QRectF page = pagePaintRect(printer);
    const qreal perMm = unitsPerMillimetre(printer);
    // Rounded down so that no line is cut at the foot: height 1000 with spacing 300 gives 3 lines.
    const int linesPerPage = std::max(1, static_cast<int>(page.height() / metrics.lineSpacing()));
    const auto pages = ledger::textPages(text, page.width() / perMm, linesPerPage,
                                         millimetreWidths(painter, printer));
    bool first = true;
    for (const QStringList& lines : pages) {
        if (!first) printer.newPage();
        first = false;
        qreal top = 0;
        for (const QString& line : lines) {
            painter.drawText(QPointF(0, top + metrics.ascent()), line);
            top += metrics.lineSpacing();
        }
    }
}

void drawPlacedPages(QPainter& painter, QPagedPaintDevice& printer,
                     const std::vector<ledger::PrintedPage>& pages) {
    const qreal perMm = unitsPerMillimetre(printer);
    // drawText places the baseline, so the ascent is added to make yMm the text's top: 5 mm at 10
    // units each with ascent 30 draws at 80.
    const qreal ascent = QFontMetricsF(painter.font(), &printer).ascent();
    bool first = true;
    for (const ledger::PrintedPage& page : pages) {
        if (!first) printer.newPage();
        first = false;
        for (const ledger::PrintedText& placed : page)
            painter.drawText(QPointF(placed.xMm * perMm, placed.yMm * perMm + ascent), placed.text);
    }
}

PrintOutcome printText(const QString& documentName, const QString& pdfStem, const QString& text,
                       const QFont& font) {
    return printPages(documentName, pdfStem, [&](QPainter& painter, QPagedPaintDevice& printer) {
        drawTextPages(painter, printer, text, font);
    });
}

}  // namespace ui
