#include "ui/printing.h"

#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

namespace {

// Without CUPS a default QPrinter silently becomes a PDF printer with no file, so the choice
// is made here.
bool hasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
}

}  // namespace

qreal unitsPerMillimetre(const QPrinter& printer) {
    return printer.resolution() / 25.4;
}

PrintOutcome printPages(const QString& documentName, const QString& pdfName,
                        const PageDrawer& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    const bool toPdf = !hasPrinter();
    const QString pdfPath = QDir::current().absoluteFilePath(pdfName);
    if (toPdf) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return {false, QStringLiteral("印刷できませんでした"), {}};
    draw(painter, printer);
    if (!painter.end()) return {false, QStringLiteral("印刷できませんでした"), {}};
    if (toPdf) {
        return {true, QStringLiteral("プリンタがないため %1 に保存しました").arg(pdfPath), pdfPath};
    }
    return {true, QStringLiteral("%1 に印刷しました").arg(printer.printerName()), {}};
}

}  // namespace ui
