/*
 * Handles choosing and removing items in List1 by mouse and keyboard. Both actions run as book
 * commands with the session's undo history, and the list is refilled from the entries they return.
 * Between mouse events two things are remembered: the text of the last clicked item and whether a
 * double click is waiting for its final release.
 */
#include "app/form1.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/editors/item_list.h"
#include "ui/book_command.h"
#include "ui/drop_down_combo.h"

namespace app {

void Form1::showItems(const QStringList& entries) {
    List1->clear();
    List1->addItems(entries);
}

void Form1::chooseItem(const QString& item) {
    Command11->hide();
    Text4->setText(item);
    const ledger::ItemListChange change = ui::runBookCommand(
        session_.history, session_.dir, ledger::itemMoveName(item),
        [&] { return ledger::chooseItem(session_.dir, Combo1->currentText(), item); });
    ui::showOutcome(Label12, change.status);
    if (!change.shown) return;
    showItems(change.entries);
    // The refill dropped the current row, which itemListKey reads to know what Return or Space
    // chooses.
    List1->setCurrentRow(0);
}

void Form1::removeItem(const QString& item) {
    const ledger::ItemListChange change = ui::runBookCommand(
        session_.history, session_.dir, ledger::itemRemovalName(item),
        [&] { return ledger::removeItem(session_.dir, Combo1->currentText(), item); });
    ui::showOutcome(Label12, change.status);
    if (change.shown) showItems(change.entries);
}

// The list is refilled by each click, so the rows under the mouse change between the clicks
// of a double click: the double click removes the item its first click chose.
bool Form1::itemListMouse(QEvent* event) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() != Qt::LeftButton) return false;
            // A new press starts afresh, so a double click whose release never arrived cannot
            // swallow this click.
            afterItemDoubleClick_ = false;
            return true;
        case QEvent::MouseButtonRelease: {
            if (mouse->button() != Qt::LeftButton) return false;
            // A double click arrives as press, release, double click, release. The first release
            // chooses, the double click removes, and the last release finds the flag set, clears
            // it and stops; otherwise it would choose whatever item now lies under the mouse.
            if (std::exchange(afterItemDoubleClick_, false)) return true;
            const QListWidgetItem* item = List1->itemAt(mouse->position().toPoint());
            chosenItem_.reset();
            // The text is kept, not the pointer, because clear() in showItems deletes the list's
            // items. A click below the last row leaves it empty, so a double click there removes
            // nothing.
            if (item) chosenItem_ = item->text();
            if (chosenItem_) chooseItem(*chosenItem_);
            return true;
        }
        case QEvent::MouseButtonDblClick:
            if (mouse->button() != Qt::LeftButton) return false;
            afterItemDoubleClick_ = true;
            if (chosenItem_) removeItem(*chosenItem_);
            return true;
        default:
            return false;
    }
}

// Return or Space on the highlighted item chooses it, as a click does.
bool Form1::itemListKey(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) return false;
    if (const QListWidgetItem* item = List1->currentItem()) chooseItem(item->text());
    return true;
}

}  // namespace app
