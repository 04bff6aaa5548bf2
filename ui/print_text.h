#pragma once

#include <QFont>
#include <QString>
#include <vector>

#include "ledger/reports/print_layout.h"
#include "ui/printing.h"

class QPagedPaintDevice;
class QPainter;

namespace ui {

// The printed width of a character in the painter's font, in millimetres of the page.
ledger::CharacterWidth millimetreWidths(const QPainter& painter, const QPagedPaintDevice& printer);

// A multi-line text as one document, line by line from the top of each page; a line wider
// than the page continues on the next lines, and lines that do not fit a page go on the next.
void drawTextPages(QPainter& painter, QPagedPaintDevice& printer, const QString& text,
                   const QFont& font);

// Texts at their millimetre positions, one printed page per page, in the printer's font.
void drawPlacedPages(QPainter& painter, QPagedPaintDevice& printer,
                     const std::vector<ledger::PrintedPage>& pages);

PrintOutcome printText(const QString& documentName, const QString& pdfStem, const QString& text,
                       const QFont& font);

}  // namespace ui
