#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/form1.h"
#include "text/date_typing.h"
#include "text/day_steps.h"
#include "ui/beep.h"

namespace app {

namespace {

// A key that types a character (not Tab, Return, Backspace or a shortcut).
QChar typedCharacter(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return {};
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->text().size() != 1 || !key->text()[0].isPrint()) return {};
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    return key->text()[0];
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

void Form1::stepYear(bool up) {
    showDate({up ? text::yearUp(nen->text()) : text::yearDown(nen->text()), gatu->text()});
}

void Form1::stepMonth(bool up) {
    showDate(up ? text::monthUp(shownMonth()) : text::monthDown(shownMonth()));
}

void Form1::stepDay(bool up) {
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
    if (!typedCharacter(event).isNull() && text::startsAfresh(field->text())) field->clear();
    return false;
}

bool Form1::monthKey(QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        const QString completed = text::completedMonth(gatu->text());
        if (completed != gatu->text()) gatu->setText(completed);
        return false;
    }
    const QChar typed = typedCharacter(event);
    if (typed.isNull()) return false;
    // Only digits enter the month; any other character is dropped.
    if (typed.isDigit() && typed.unicode() < 0x80)
        gatu->setText(text::monthAfterDigit(gatu->text(), typed));
    return true;
}

}  // namespace app
