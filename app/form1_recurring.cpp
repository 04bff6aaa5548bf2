#include "app/form1.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "ledger/change/change_names.h"
#include "ledger/recurring/recurring_booking.h"
#include "text/clock.h"
#include "ui/book_command.h"
#include "ui/yes_no.h"

namespace app {

namespace {

constexpr int kModalRetryMs = 1000;

}  // namespace

void Form1::wireRecurring() {
    midnight_ = new QTimer(this);
    midnight_->setSingleShot(true);
    connect(midnight_, &QTimer::timeout, this, &Form1::offerRecurringOnNewDay);
}

// Asked after the event that found the new day is done, never inside it.
void Form1::offerRecurringOnNewDay() {
    if (!bookOpen_ || recurringOffered_ == text::clock().today()) return;
    recurringOffered_ = text::clock().today();
    QTimer::singleShot(0, this, &Form1::offerRecurring);
}

void Form1::offerRecurring() {
    // A window held open modally may be the table of the entries, whose save would forget
    // what is booked now: the question waits until it is closed.
    if (QApplication::activeModalWidget()) {
        recurringOffered_.reset();
        QTimer::singleShot(kModalRetryMs, this, &Form1::offerRecurringOnNewDay);
        return;
    }
    const QDateTime now = text::clock().now();
    recurringOffered_ = now.date();
    // A program left open past midnight asks again then.
    midnight_->start(int(std::min<qint64>(now.msecsTo(now.date().addDays(1).startOfDay()) + 1000,
                                          std::numeric_limits<int>::max())));
    const ledger::RecurringDue due = ledger::findDue(session_.dir, now.date());
    showStatus(due.status);
    if (!due.status || due.due.empty()) return;
    if (!ui::askYesNo(this, QStringLiteral("定期の記入"), ledger::dueQuestion(session_.dir, due)))
        return;
    const ledger::RecurringRun run = ui::runBookCommand(
        session_.history, session_.dir, ledger::recurringBookingName(int(due.due.size())),
        [&] { return ledger::bookDue(session_.book(), now.date()); });
    showStatus(run.status);
    if (run.status)
        Label12->setText(QStringLiteral("定期の記入 %1 件を記入しました").arg(run.booked));
    ledgerReload();
}

}  // namespace app
