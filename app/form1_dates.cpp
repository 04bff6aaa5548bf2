#include "app/form1.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ledger/month_range.h"
#include "text/date_typing.h"
#include "text/day_steps.h"
#include "ui/beep.h"

namespace app {

namespace {

// What a key (not Tab, Return, Backspace or a shortcut) or the input method types.
QString typedText(QEvent* event) {
    if (event->type() == QEvent::InputMethod)
        return static_cast<QInputMethodEvent*>(event)->commitString();
    if (event->type() != QEvent::KeyPress) return {};
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || !key->text()[0].isPrint()) return {};
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    return key->text();
}

// Lets the input method's event through without its committed text.
void dropCommit(QEvent* event) {
    auto* input = static_cast<QInputMethodEvent*>(event);
    input->setCommitString({}, input->replacementStart(), input->replacementLength());
}

}  // namespace

// Year and month change together and the ledger is reloaded once, for the final month.
void Form1::showDate(const text::MonthKey& month) {
    {
        const QSignalBlocker blockYear(nen);
        const QSignalBlocker blockMonth(gatu);
        nen->setText(month.year);
        gatu->setText(month.month);
    }
    ledgerReload();
}

bool Form1::monthUsable() {
    const store::Status usable = ledger::checkMonth(shownMonth());
    if (usable) return true;
    showStatus(usable);
    return false;
}

void Form1::stepYear(bool up) {
    if (!monthUsable()) return;
    showDate({.year = up ? text::yearUp(nen->text()) : text::yearDown(nen->text()),
              .month = gatu->text()});
}

void Form1::stepMonth(bool up) {
    if (!monthUsable()) return;
    showDate(up ? text::monthUp(shownMonth()) : text::monthDown(shownMonth()));
}

void Form1::stepDay(bool up) {
    if (!monthUsable()) return;
    const auto step =
        up ? text::dayUp(shownMonth(), nichi->text()) : text::dayDown(shownMonth(), nichi->text());
    if (!step) {
        ui::beep();
        return;
    }
    nichi->setText(step->day);
    if (step->monthChanged) showDate(step->month);
}

bool Form1::yearOrDayKey(QLineEdit* field, QEvent* event) {
    if (!typedText(event).isEmpty() && text::startsAfresh(field->text())) field->clear();
    return false;
}

bool Form1::monthKey(QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const QString completed = text::completedMonth(gatu->text());
        if (completed != gatu->text()) gatu->setText(completed);
        return false;
    }
    const QString typed = typedText(event);
    if (typed.isEmpty()) return false;
    // Only digits enter the month; any other character is dropped.
    const QString month = text::monthAfterTyping(gatu->text(), typed);
    if (month != gatu->text()) gatu->setText(month);
    if (event->type() != QEvent::InputMethod) return true;
    dropCommit(event);  // a preedit still shows and ends as usual
    return false;
}

}  // namespace app
