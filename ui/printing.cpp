#include "ui/printing.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "ui/print_destination.h"

namespace ui {

namespace {

// Without CUPS a default QPrinter silently becomes a PDF printer with no file, so the choice
// is made here.
bool hasPrinter() {
    return !QPrinterInfo::availablePrinters().isEmpty() && !QPrinterInfo::defaultPrinter().isNull();
}

const QString kSavedAsPdf = QStringLiteral("PDFに保存しました:");

PrintOutcome failed() {
    return {false, QStringLiteral("印刷できませんでした"), {}};
}

}  // namespace

QStringList PrintOutcome::noteLines() const {
    if (savedTo.isEmpty()) return {message};
    return {kSavedAsPdf, savedTo};
}

qreal unitsPerMillimetre(const QPrinter& printer) {
    return printer.resolution() / 25.4;
}

PrintOutcome printPages(const QString& documentName, const QString& pdfStem,
                        const PageDrawer& draw) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(documentName);
    QString pdfPath;
    if (!hasPrinter()) {
        const auto reserved = newPdfFile(documentsFolder(), pdfStem);
        if (!reserved) {
            return {false, QStringLiteral("%1 にPDFを作れませんでした").arg(documentsFolder()), {}};
        }
        pdfPath = *reserved;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath);
    }
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        draw(painter, printer);
        printed = painter.end();
    }
    if (!printed) {
        if (!pdfPath.isEmpty()) QFile::remove(pdfPath);  // only the name this print reserved
        return failed();
    }
    if (!pdfPath.isEmpty()) return {true, kSavedAsPdf + u' ' + pdfPath, pdfPath};
    return {true, QStringLiteral("%1 に印刷しました").arg(printer.printerName()), {}};
}

}  // namespace ui
