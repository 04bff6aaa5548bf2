/*
 * Lists account balances with their sum as the last row and records that sum on request. Each
 * activation of the window reads the balances afresh and keeps the sum in total_. Registering uses
 * that kept value and does not read again, so the amount stored is the one from the latest
 * filling.
 */
#include "reports/form7.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/reports/balances.h"
#include "text/clock.h"
#include "ui/book_command.h"
#include "ui/controls.h"
#include "ui/grid.h"
#include "ui/window_setup.h"

namespace reports {

Form7::Form7(app::Session& session, QWidget* parent) : ui::Canvas(parent), session_(session) {
    ui::setUpWindow(this, "Form7", QStringLiteral("各口座の残高"), 3495, 960, 5010, 4725);
    Grid1 = new ui::Grid(2, this);
    Grid1->setObjectName(QStringLiteral("Grid1"));
    ui::placeTwips(Grid1, 240, 240, 3015, 4095);
    Command1 = ui::button(this, "Command1", QStringLiteral("合計登録"), 3600, 360, 1215, 615);
    Command2 = ui::button(this, "Command2", QStringLiteral("登録しない"), 3600, 1320, 1215, 615);
    Label1 =
        ui::label(this, "Label1", QStringLiteral("登録された合計は、推移のグラフで表示されます。"),
                  3480, 2280, 1215, 1575);
    ui::chainTabOrder({Grid1, Command1, Command2});
    ui::growToShow(this, this, 0);

    connect(Command1, &QPushButton::clicked, this, &Form7::registerTotal);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
}

bool Form7::event(QEvent* event) {
    // Filled anew on each return to the window, so changes made elsewhere show up without a
    // refresh button.
    if (event->type() == QEvent::WindowActivate) fillGrid();
    return ui::Canvas::event(event);
}

void Form7::fillGrid() {
    Grid1->setColumnWidthsTwips({1500, 1200});
    Grid1->setRightAligned({1});
    // Emptied first, since the early return for a missing account list would otherwise leave the
    // rows of an earlier filling standing.
    Grid1->setBody({});
    Grid1->setHeader({QStringLiteral("口座名"), QStringLiteral("残高")});
    // Wipes the note an earlier filling may have printed.
    clear();
    const ledger::Balances balances = ledger::accountBalances(session_.dir);
    total_ = balances.total;
    if (!balances.accountListFound) {
        print(QStringLiteral("口座名.datなし"));
        return;
    }
    std::vector<QStringList> rows = balances.rows;
    rows.push_back(ledger::totalRow(balances.total));
    Grid1->setBody(rows);
}

// A failed registering keeps the window open and says why, so that the total is not lost unseen.
void Form7::registerTotal() {
    const store::Status status =
        ui::runBookCommand(session_.history, session_.dir, ledger::grandTotalName(total_), [this] {
            return ledger::registerGrandTotal(session_.dir, total_, text::clock().today());
        }).status;
    // The reason for the failure takes the place of the label's standing text about the graph.
    if (!status) return ui::showOutcome(Label1, status);
    close();
}

}  // namespace reports
