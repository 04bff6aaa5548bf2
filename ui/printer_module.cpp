/*
 * Runs a page drawer on a QPrinter, or into a PDF when a path is given, and offers this through a
 * table of function pointers fetched by an unmangled name.
 */
#include "ui/printer_module.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

bool hasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
}

bool print(const QString& documentName, const QString& pdfPath, const ui::PageDrawer& draw,
           QString& printerName) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    if (!pdfPath.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    QPainter painter;
    // Format and file name are set before begin, which starts the document.
    if (!painter.begin(&printer)) return false;
    draw(painter, printer);
    printerName = printer.printerName();
    return painter.end();
}

// The order follows PrinterModule's fields; the table is static, so its address holds while the
// module stays loaded.
constexpr ui::PrinterModule kModule{hasPrinter, print};

}  // namespace

extern "C" Q_DECL_EXPORT const ui::PrinterModule* mozuraPrinterModule() {
    return &kModule;
}
