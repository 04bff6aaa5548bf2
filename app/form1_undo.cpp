#include "app/form1.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

#include "ledger/category_choice.h"
#include "ui/beep.h"
#include "ui/drop_down_combo.h"
#include "ui/long_command.h"

namespace app {

void Form1::buildUndoMenu() {
    mnumodosu = new QAction(QStringLiteral("元に戻す(&U)"), this);
    mnumodosu->setObjectName(QStringLiteral("mnumodosu"));
    // A focused text field takes Ctrl+Z for its own text before the menu bar sees it.
    mnumodosu->setShortcut(QKeySequence::Undo);
    menuBar()->addAction(mnumodosu);
    connect(mnumodosu, &QAction::triggered, this, &Form1::takeBack);

    ledger::UndoHistory& history = session_.history;
    mnumodosu->setEnabled(!history.empty());
    history.setListener([item = QPointer<QAction>(mnumodosu), &history] {
        if (item) item->setEnabled(!history.empty());
    });
}

void Form1::takeBack() {
    const ui::LongChangeWait wait(session_.dir);
    const ledger::UndoHistory::Undone undone = session_.history.takeBack(session_.dir);
    Label12->setText(undone.message);
    if (!undone.done) {
        ui::beep();
        return;
    }
    ledgerReload();
    // The item list shows the category's items as the file now holds them.
    if (const int position = Combo1->currentIndex(); position >= 0) {
        const ledger::CategoryChoice choice =
            ledger::chooseCategory(session_.dir, position, Combo1->currentText());
        if (choice.items) showItems(*choice.items);
    }
}

}  // namespace app
