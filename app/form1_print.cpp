/*
 * Prints the grid as it stands on the screen. The cell texts are gathered first; the pages are
 * laid out only inside the drawing callback, because the layout needs the chosen device's
 * printable size and its text widths. The outcome's message ends up in Label12.
 */
#include "app/form1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPagedPaintDevice>

#include "ledger/reports/print_layout.h"
#include "ui/drop_down_combo.h"
#include "ui/grid.h"
#include "ui/print_destination.h"
#include "ui/print_text.h"

namespace app {

void Form1::wirePrint() {
    connect(mnukongetu, &QAction::triggered, this, &Form1::printShownLedger);
}

// What is printed is what the screen shows, headings row included.
void Form1::printShownLedger() {
    std::vector<QStringList> rows;
    for (int r = 0; r < Grid1->rows(); ++r) {
        QStringList row;
        for (int c = 0; c < Grid1->columnCount(); ++c) row.append(Grid1->text(r, c));
        rows.push_back(row);
    }
    const QString year = nen->text();
    const QString month = gatu->text();
    const QString account = Combo2->currentText();
    // Year and month are joined as text for the file name: "2024" and "05" give "202405".
    const ui::PrintOutcome printed = ui::printPages(
        windowTitle(), ui::pdfStem(QStringLiteral("現表示"), account, year + month),
        [&](QPainter& painter, QPagedPaintDevice& printer) {
            // The printable area in millimetres, margins left out. The casts below drop the
            // fraction, so a height of 276.9 is laid out as 276 and stays inside it.
            const QRectF page = printer.pageLayout().paintRect(QPageLayout::Millimeter);
            ui::drawPlacedPages(
                painter, printer,
                ledger::ledgerPages(year, month, account, rows, static_cast<int>(page.height()),
                                    static_cast<int>(page.width()),
                                    ui::millimetreWidths(painter, printer)));
        });
    Label12->setText(printed.message);
}

}  // namespace app
