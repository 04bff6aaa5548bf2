#pragma once

#include <QString>

#include "ui/printing.h"

namespace ui {

// What the printing module does with Qt's printing support. The program loads the module on
// its first print (ui/printing.cpp), so that a start neither maps nor relocates QtPrintSupport.
struct PrinterModule {
    // A default printer is configured. Without CUPS a default QPrinter silently becomes a PDF
    // printer with no file, so the choice is made by the caller.
    bool (*hasPrinter)();
    // Draws the pages on the default printer, or into the PDF file pdfPath when it is not
    // empty; false when the painter could not begin or end. printerName gets the printer's name.
    bool (*print)(const QString& documentName, const QString& pdfPath, const PageDrawer& draw,
                  QString& printerName);
};

}  // namespace ui

// The module's one entry, looked up by this name.
extern "C" const ui::PrinterModule* mozuraPrinterModule();
