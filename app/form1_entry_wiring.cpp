/*
 * Connects the entry form to its handlers. Buttons, boxes and the grid use plain signals, while
 * event hooks catch focus, key and mouse events that have no fitting signal; a hook that returns
 * false lets the event go on to its widget.
 */
#include "app/form1.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/drop_down_combo.h"
#include "ui/event_hook.h"
#include "ui/grid.h"
#include "ui/width_folding.h"

namespace app {

namespace {

// Leaving the field for another control, not for another window or a popup.
bool leftForAnotherControl(QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

void Form1::wireEntryForm() {
    connect(Combo1, &ui::DropDownCombo::dropDown, this, &Form1::categoryNamesDropDown);
    connect(Combo1, &QComboBox::activated, this, &Form1::categoryChosen);
    connect(Command11, &QPushButton::clicked, this, &Form1::addItemName);
    connect(Command10, &QPushButton::clicked, this, &Form1::clearPrice);
    connect(Command1, &QPushButton::clicked, this, &Form1::registerEntry);
    connect(Command2, &QPushButton::clicked, this, &Form1::deleteSelectedEntry);
    connect(Command4, &QPushButton::clicked, this, &Form1::sortByDate);
    connect(Grid1, &ui::Grid::rowClicked, this, &Form1::copyRow);
    connect(Grid1, &ui::Grid::rowDoubleClicked, this, &Form1::deleteRow);
    // Qt has already moved the focus when FocusOut arrives, so focusWidget() names the control
    // being entered. If that is Command1, a price with unread text holds the registering.
    ui::EventHook::install(Text2, [this](QEvent* event) {
        if (leftForAnotherControl(event)) evaluatePrice(QApplication::focusWidget() == Command1);
        return false;
    });
    // Fires for changes made by code too, including the one evaluatePrice() makes itself.
    connect(Text2, &QLineEdit::textChanged, this, [this] { priceShown_.reset(); });
    ui::foldWidthOnEntry(Text3);
    // textEdited reports only the user's edits, so a code filled in by categoryChosen() does not
    // come back here.
    connect(Text3, &QLineEdit::textEdited, this, &Form1::codeTyped);
    wireDates();
    wireItemList();
}

void Form1::wireDates() {
    connect(Command6, &QPushButton::clicked, this, [this] { stepYear(true); });
    connect(Command7, &QPushButton::clicked, this, [this] { stepYear(false); });
    connect(Command9, &QPushButton::clicked, this, [this] { stepMonth(true); });
    connect(Command8, &QPushButton::clicked, this, [this] { stepMonth(false); });
    connect(Command5, &QPushButton::clicked, this, [this] { stepDay(true); });
    connect(Command3, &QPushButton::clicked, this, [this] { stepDay(false); });
    // Also fires when code sets the field, which is why showDate() blocks both signals and reloads
    // once. The day has no such connection.
    connect(nen, &QLineEdit::textChanged, this, &Form1::ledgerReload);
    connect(gatu, &QLineEdit::textChanged, this, &Form1::ledgerReload);
    for (QLineEdit* field : {nen, gatu}) field->setMaxLength(2);
    for (QLineEdit* field : {nen, gatu, nichi}) ui::foldWidthOnEntry(field);
    for (QLineEdit* field : {nen, nichi})
        ui::EventHook::install(field, [this, field](QEvent* e) { return yearOrDayKey(field, e); });
    ui::EventHook::install(gatu, [this](QEvent* event) { return monthKey(event); });
}

void Form1::wireItemList() {
    connect(Text4, &QLineEdit::textEdited, Command11, &QWidget::show);
    // Item views receive mouse events on their viewport but key events on the list itself, hence
    // two hooks.
    ui::EventHook::install(List1->viewport(),
                           [this](QEvent* event) { return itemListMouse(event); });
    ui::EventHook::install(List1, [this](QEvent* event) { return itemListKey(event); });
}

}  // namespace app
