/*
 * Handles the entry form, from choosing a category to registering the entry. A category picked
 * from the list or typed as a code ends in showCategory(), which fills the item list and switches
 * the transfer controls. The price is evaluated when Text2 loses the focus and remembered in
 * priceShown_ until its text changes; registerEntry() depends on this and moves the focus before
 * it collects the fields.
 */
#include "app/form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <utility>

#include "ledger/category_choice.h"
#include "ledger/category_lookup.h"
#include "ledger/change/change_names.h"
#include "ledger/editors/item_list.h"
#include "ledger/entry.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/category_file.h"
#include "text/clock.h"
#include "text/number.h"
#include "ui/beep.h"
#include "ui/book_command.h"
#include "ui/combo_selection.h"
#include "ui/drop_down_combo.h"

namespace app {

void Form1::categoryNamesDropDown() {
    const auto lines = store::readCategoryLines(session_.dir);
    refillOrReport(Combo1, lines ? std::optional(store::categoryNames(*lines)) : std::nullopt,
                   QStringLiteral("menuna.datがありません"));
}

void Form1::categoryChosen(int position) {
    Text4->clear();
    // setText() does not emit textEdited, so writing the code here does not call codeTyped() in
    // turn.
    Text3->setText(showCategory(position).code);
}

// A code 1 to 16 typed into Text3 chooses its category in Combo1, with its items; any other
// text leaves no category chosen, so that the box never names another category than the code.
void Form1::codeTyped() {
    const int code = ledger::typedCode(Text3->text());
    // Refills the box only when it is too short for the code. With code 3 and two names the list
    // is read again; if a third name is there the position is 2, otherwise -1.
    if (code > 0 && Combo1->count() < code) categoryNamesDropDown();
    const int position = code > 0 && code <= Combo1->count() ? code - 1 : -1;
    Combo1->setCurrentIndex(position);
    showCategory(position);
}

ledger::CategoryChoice Form1::showCategory(int position) {
    List1->clear();
    if (position < 0) {
        for (QWidget* control : transferControls()) control->hide();
        return {};
    }
    const ledger::CategoryChoice choice =
        ledger::chooseCategory(session_.dir, position, Combo1->itemText(position));
    if (choice.items) List1->addItems(*choice.items);
    Label2->setText(choice.otherCaption);
    Label1->setText(choice.arrow);
    for (QWidget* control : transferControls()) control->setVisible(choice.transfer);
    return choice;
}

std::vector<QWidget*> Form1::transferControls() const {
    return {Label1, Label2, Combo3};
}

void Form1::otherAccountsDropDown() {
    refillOrReport(Combo3, store::readAccountBoxEntries(session_.dir),
                   QStringLiteral("口座名.datがありません"));
}

void Form1::addItemName() {
    const QString item = Text4->text();
    const ledger::ItemListChange change = ui::runBookCommand(
        session_.history, session_.dir, ledger::itemAdditionName(item),
        [&] { return ledger::addItem(session_.dir, Combo1->currentText(), item); });
    ui::showOutcome(Label12, change.status);
    // When there is no list to show, Command11 stays visible and the typed name can be tried
    // again.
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
    // Must come after setText() above: a changed text emits textChanged, whose handler resets
    // priceShown_ and would wipe a value stored earlier.
    priceShown_ = PriceShown{typed, leavingForRegistering && !message.isEmpty()};
    Label12->setText(message);
    if (!message.isEmpty()) ui::beep();
}

bool Form1::holdsRegistering() {
    // Reads the flag and clears it in one step, so an unread price stops one registering and the
    // next press goes through.
    return priceShown_ && std::exchange(priceShown_->holdNextRegistering, false);
}

void Form1::clearPrice() {
    Text2->clear();
    Text2->setFocus();
}

void Form1::registerEntry() {
    // The button takes the focus first, as a click does, so a typed price is evaluated.
    Command1->setFocus();
    // Can be true only once the focus has left Text2, since evaluatePrice() sets the flag during
    // that move.
    if (holdsRegistering()) return;
    Label1->clear();
    const ledger::EntryForm form{
        .year = nen->text(),
        .month = gatu->text(),
        .day = nichi->text(),
        .item = Text4->text(),
        .code = Text3->text(),
        .price = Text2->text(),
        .typedPrice = priceShown_ ? std::optional(priceShown_->typed) : std::nullopt,
        .account = ui::selectedPosition(Combo2),
        .other = ui::selectedPosition(Combo3),
        .otherName = Combo3->currentText()};
    const ledger::Registration done =
        ui::runBookCommand(session_.history, session_.dir, ledger::registrationName(form), [&] {
            return ledger::registerEntry(session_.book(), text::monthOfDate(text::clock().today()),
                                         form);
        });
    ui::showOutcome(Label12, done.message, done.beep);
    if (done.reload) ledgerReload();
    if (done.clearItem) Text4->clear();
}

}  // namespace app
