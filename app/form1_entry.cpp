#include "app/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "ledger/category_choice.h"
#include "ledger/change/change_names.h"
#include "ledger/editors/item_list.h"
#include "ledger/entry.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/category_file.h"
#include "text/clock.h"
#include "text/number.h"
#include "ui/beep.h"
#include "ui/combo_selection.h"
#include "ui/drop_down_combo.h"
#include "ui/long_command.h"

namespace app {

void Form1::categoryNamesDropDown() {
    const auto lines = store::readCategoryLines(session_.dir);
    refillOrReport(Combo1, lines ? std::optional(store::categoryNames(*lines)) : std::nullopt,
                   QStringLiteral("menuna.datがありません"));
}

void Form1::categoryChosen(int position) {
    Text4->clear();
    List1->clear();
    const ledger::CategoryChoice choice =
        ledger::chooseCategory(session_.dir, position, Combo1->itemText(position));
    Text3->setText(choice.code);
    if (choice.items) List1->addItems(*choice.items);
    Label2->setText(choice.otherCaption);
    Label1->setText(choice.arrow);
    for (QWidget* control : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                             static_cast<QWidget*>(Combo3)})
        control->setVisible(choice.transfer);
}

void Form1::otherAccountsDropDown() {
    refillOrReport(Combo3, store::readAccountBoxEntries(session_.dir),
                   QStringLiteral("口座名.datがありません"));
}

void Form1::addItemName() {
    const QString item = Text4->text();
    const ledger::ItemListChange change = session_.history.record(
        ledger::itemAdditionName(item),
        [&] { return ledger::addItem(session_.dir, Combo1->currentText(), item); });
    showStatus(change.status);
    if (!change.shown) return;
    showItems(change.entries);
    Command11->hide();
}

void Form1::evaluatePrice(bool leavingForRegistering) {
    if (priceShown_) return;  // already the value of what was typed
    const QString typed = Text2->text();
    const ledger::PriceReading reading = ledger::readPrice(typed);
    Text2->setText(text::numberToText(reading.value));
    const QString message = ledger::unreadMessage(reading);
    priceShown_ = PriceShown{typed, leavingForRegistering && !message.isEmpty()};
    Label12->setText(message);
    if (!message.isEmpty()) ui::beep();
}

bool Form1::holdsRegistering() {
    return priceShown_ && std::exchange(priceShown_->holdNextRegistering, false);
}

void Form1::clearPrice() {
    Text2->clear();
    Text2->setFocus();
}

void Form1::registerEntry() {
    // The button takes the focus first, as a click does, so a typed price is evaluated.
    Command1->setFocus();
    if (holdsRegistering()) return;
    Label1->clear();
    Label12->clear();
    const ui::LongChangeWait wait;
    const ledger::EntryForm form{nen->text(),
                                 gatu->text(),
                                 nichi->text(),
                                 Text4->text(),
                                 Text3->text(),
                                 Text2->text(),
                                 priceShown_ ? std::optional(priceShown_->typed) : std::nullopt,
                                 ui::selectedPosition(Combo2),
                                 ui::selectedPosition(Combo3),
                                 Combo3->currentText()};
    const ledger::Registration done = session_.history.record(ledger::registrationName(form), [&] {
        return ledger::registerEntry(session_.book(), text::monthOfDate(text::clock().today()),
                                     form);
    });
    Label12->setText(done.message);
    if (done.beep) ui::beep();
    if (done.reload) ledgerReload();
    if (done.clearItem) Text4->clear();
}

}  // namespace app
