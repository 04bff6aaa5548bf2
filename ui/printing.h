#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace ui {

// What became of a print, for the window's message line.
struct PrintOutcome {
    bool ok = false;
    QString message;
    QString savedTo;  // the PDF file written in place of a printer

    // The message in lines short enough for a window's background, the file's folder whole.
    QStringList noteLines() const;
};

// Draws every page (calling printer.newPage() between pages) on the default printer, or,
// when no printer is configured, into a new PDF file "<pdfStem>.pdf" (numbered when the name
// is taken) in the documents folder. The printer is Qt's QPrinter, from the printing module
// (ui/printer_module.h) loaded on the first print.
using PageDrawer = std::function<void(QPainter& painter, QPagedPaintDevice& printer)>;
PrintOutcome printPages(const QString& documentName, const QString& pdfStem,
                        const PageDrawer& draw);

// Device units per millimetre of the printer's page: its resolution, which a printer gives
// as its logical dots per inch.
qreal unitsPerMillimetre(const QPagedPaintDevice& printer);

// The printable part of the page, in device units.
QRectF pagePaintRect(const QPagedPaintDevice& printer);

}  // namespace ui
