#pragma once

#include <QString>
#include <functional>

class QPainter;
class QPrinter;

namespace ui {

// What became of a print, for the window's message line.
struct PrintOutcome {
    bool ok = false;
    QString message;
    QString savedTo;  // the PDF file written in place of a printer
};

// Draws every page (calling printer.newPage() between pages) on the default printer, or,
// when no printer is configured, into the PDF file pdfName in the current directory.
using PageDrawer = std::function<void(QPainter& painter, QPrinter& printer)>;
PrintOutcome printPages(const QString& documentName, const QString& pdfName,
                        const PageDrawer& draw);

// Device units per millimetre of the printer's page.
qreal unitsPerMillimetre(const QPrinter& printer);

}  // namespace ui
