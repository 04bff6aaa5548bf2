#include "ui/print_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

namespace ui {

void drawTextPages(QPainter& painter, QPrinter& printer, const QString& text, const QFont& font) {
    painter.setFont(QFont(font, &printer));
    const QFontMetricsF metrics(painter.font(), &printer);
    const qreal pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    qreal top = 0;
    for (const QString& line : text.split(lineEnd)) {
        if (top + metrics.height() > pageHeight && top > 0) {
            printer.newPage();
            top = 0;
        }
        painter.drawText(QPointF(0, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

void drawPlacedPages(QPainter& painter, QPrinter& printer,
                     const std::vector<ledger::PrintedPage>& pages) {
    const qreal perMm = unitsPerMillimetre(printer);
    const qreal ascent = QFontMetricsF(painter.font(), &printer).ascent();
    bool first = true;
    for (const ledger::PrintedPage& page : pages) {
        if (!first) printer.newPage();
        first = false;
        for (const ledger::PrintedText& placed : page)
            painter.drawText(QPointF(placed.xMm * perMm, placed.yMm * perMm + ascent), placed.text);
    }
}

PrintOutcome printText(const QString& documentName, const QString& pdfName, const QString& text,
                       const QFont& font) {
    return printPages(documentName, pdfName, [&](QPainter& painter, QPrinter& printer) {
        drawTextPages(painter, printer, text, font);
    });
}

}  // namespace ui
