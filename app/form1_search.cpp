/*
 * Searches the book by item or by price and lists the matching lines in List2. Both searches ask
 * for a text, handing the dialog the matching entry field's content, and count from today's month,
 * whatever month the window shows. The result stays up until a press on the bare background hides
 * it.
 */
#include "app/form1.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "ledger/reports/search.h"
#include "text/clock.h"
#include "ui/canvas.h"
#include "ui/event_hook.h"
#include "ui/input_dialog.h"

namespace app {

void Form1::wireSearch() {
    connect(mnuhinken, &QAction::triggered, this, &Form1::searchByItem);
    connect(mnukensaku, &QAction::triggered, this, &Form1::searchByPrice);
    // A press on the window's own background, not on a control, hides the result list.
    ui::EventHook::install(canvas_, [this](QEvent* event) {
        // childAt() gives null where no child control lies under the press. The list is hidden
        // only if it has been built already.
        if (event->type() == QEvent::MouseButtonPress &&
            !canvas_->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
            if (QListWidget* list = List2.ifBuilt()) list->hide();
        return false;
    });
}

void Form1::searchByItem() {
    const QString typed = ui::askText(
        this,
        QStringLiteral(
            "品目を入力してください.品目が一致するものを過去１年間のデータから検索します。"),
        QStringLiteral("品目による検索"), Text4->text());
    // An empty answer leaves an earlier result as it is.
    if (typed.isEmpty()) return;
    showSearchResult(
        ledger::searchByItem(session_.dir, text::monthOfDate(text::clock().today()), typed));
}

void Form1::searchByPrice() {
    const QString typed = ui::askText(
        this,
        QStringLiteral(
            "値段を入力してください.値段が一致するものを過去１年間のデータから検索します。"),
        QStringLiteral("値段による検索"), Text2->text());
    if (typed.isEmpty()) return;
    showSearchResult(
        ledger::searchByPrice(session_.dir, text::monthOfDate(text::clock().today()), typed));
}

void Form1::showSearchResult(const QStringList& lines) {
    // Old lines go first, so a search without matches shows an empty list.
    List2->clear();
    List2->addItems(lines);
    List2->show();
}

}  // namespace app
