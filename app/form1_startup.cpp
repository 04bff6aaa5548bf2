#include "app/form1.h"

#include <QLabel>
#include <QLineEdit>

#include "ledger/book_check.h"
#include "ledger/change/book_change.h"
#include "ledger/ledger_view.h"
#include "ledger/startup_files.h"
#include "store/graph_scale_file.h"
#include "text/clock.h"
#include "text/number.h"
#include "ui/first_paint.h"
#include "ui/grid.h"

namespace app {

namespace {

QString todayLabel(const QDateTime& now) {
    static const QString weekdays[] = {
        QStringLiteral("日"), QStringLiteral("月"), QStringLiteral("火"), QStringLiteral("水"),
        QStringLiteral("木"), QStringLiteral("金"), QStringLiteral("土")};
    const int sundayFirst = now.date().dayOfWeek() % 7;
    return now.toString(QStringLiteral("yy/MM/dd")) + QStringLiteral(" (") + weekdays[sundayFirst] +
           u')';
}

}  // namespace

void Form1::load() {
    const QDateTime now = text::clock().now();
    Label11->setText(todayLabel(now));
    setWindowTitle(QStringLiteral("ＭＯＺＵＲＡ　VER1.1　"));
    nen->setText(session_.startMonth.year);
    gatu->setText(session_.startMonth.month);
    nichi->setText(text::twoDigit(now.date().day()));
    Grid1->setColumnWidthsTwips({1500, 900, 300, 900, 900});
    Grid1->setRightAligned({1, 2, 3, 4});
    if (const auto scale = store::readGraphScale(session_.dir)) {
        session_.graphScale = text::plainNumber(*scale);
        session_.graphScalePercent = *scale;
    }

    Grid1->setHeader(ledger::ledgerHeader());
    // The leftovers of interrupted writes are no part of what the window shows.
    ui::afterFirstFrame(this, [this] { ledger::removeLeftovers(session_.dir); });
    showStatus(session_.opened);
    if (!session_.opened) return;

    const ledger::FirstRun firstRun = ledger::openCashBalance(session_.dir);
    showStatus(firstRun.status);
    zandaka->setText(text::plainNumber(firstRun.cashBalance));
    // No account is chosen yet: the grid shows the empty month until the window is active.
    ledgerReload();
    // Without the cash balance a new month would open with a wrong carry-over.
    if (!firstRun.status) return;

    const ledger::NewMonth newMonth = ledger::startNewMonth(session_.dir, session_.startMonth);
    if (newMonth.started) Grid1->setBody({ledger::newMonthRow(newMonth.cashBalance)});
    showStatus(newMonth.status);
    if (!newMonth.status) return;
    // Reported, not repaired: the user decides with the repair command. The first frame shows
    // the book already; the report follows it, before the window acts on anything.
    ui::afterFirstFrame(this, [this] {
        const QString mismatch = ledger::checkSummary(
            ledger::checkBook(session_.dir, session_.startMonth, ledger::kStartupCheckMonths));
        if (!mismatch.isEmpty()) showStatus(store::Status::failure(mismatch));
    });
    bookOpen_ = true;
}

}  // namespace app
