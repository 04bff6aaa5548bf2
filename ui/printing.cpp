#include "ui/printing.h"

#include <dlfcn.h>

#include <QFile>
#include <QPagedPaintDevice>

#include "ui/print_destination.h"
#include "ui/printer_module.h"

namespace ui {

namespace {

// Loaded once, on the first print: linking QtPrintSupport into the program cost every start
// 300 KiB of peak memory (its pages, relocations and initialisers). Found through the
// program's run path: the build tree's ui/, or the installed lib/mozura beside bin/.
const PrinterModule* printerModule() {
    static const PrinterModule* const module = []() -> const PrinterModule* {
        void* library = dlopen("libmozura-printer.so", RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        const auto entry =
            reinterpret_cast<decltype(&mozuraPrinterModule)>(dlsym(library, "mozuraPrinterModule"));
        return entry ? entry() : nullptr;
    }();
    return module;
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

qreal unitsPerMillimetre(const QPagedPaintDevice& printer) {
    return printer.logicalDpiX() / 25.4;
}

QRectF pagePaintRect(const QPagedPaintDevice& printer) {
    return printer.pageLayout().paintRectPixels(printer.logicalDpiX());
}

PrintOutcome printPages(const QString& documentName, const QString& pdfStem,
                        const PageDrawer& draw) {
    const PrinterModule* printer = printerModule();
    if (!printer) return {false, QStringLiteral("印刷の部品を読み込めませんでした"), {}};
    QString pdfPath;
    if (!printer->hasPrinter()) {
        const auto reserved = newPdfFile(documentsFolder(), pdfStem);
        if (!reserved) {
            return {false, QStringLiteral("%1 にPDFを作れませんでした").arg(documentsFolder()), {}};
        }
        pdfPath = *reserved;
    }
    QString printerName;
    if (!printer->print(documentName, pdfPath, draw, printerName)) {
        if (!pdfPath.isEmpty()) QFile::remove(pdfPath);  // only the name this print reserved
        return failed();
    }
    if (!pdfPath.isEmpty()) return {true, kSavedAsPdf + u' ' + pdfPath, pdfPath};
    return {true, QStringLiteral("%1 に印刷しました").arg(printerName), {}};
}

}  // namespace ui
