/*
 * Reads a statement file into plan_, shows it in Grid1 and books it into the ledger.
 * readStatement() replaces plan_ and fills the grid, categoryChosen() changes one planned row in
 * place, and importRows() books plan_ as it then stands, without first reading the file again.
 * Grid row n stands for plan_.rows[n], so the two have to change together. Command1 opens only
 * after a read without problems that found something to book.
 */
#include "settings/form9.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "ledger/import/statement_table.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "text/clock.h"
#include "ui/book_command.h"
#include "ui/close_keys.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace settings {

namespace {

// Has to match the place of the category in the rows of statementTable(): fillGrid() lays the
// combo box over this column and categoryChosen() leaves it out.
constexpr int kCategoryColumn = 3;
// Rows filled between two looks at the user's input, so that a long file keeps the window
// answering while its table fills.
constexpr int kRowsPerStep = 200;

}  // namespace

Form9::Form9(const ledger::Book& book, ledger::UndoHistory& history, int account,
             ChooseFile chooseFile, QWidget* parent)
    : QDialog(parent), book_(book), history_(history), chooseFile_(std::move(chooseFile)) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("明細の取り込み"));
    ui::closeWithKeys(this);
    ui::placeWindowTwips(this, 600, 600, 10800, 6600);
    Label2 = ui::label(this, "Label2", QStringLiteral("明細ファイル"), 120, 180, 1215, 255);
    Text1 = ui::make<QLineEdit>(this, "Text1", 1440, 120, 6960, 375);
    Command3 = ui::button(this, "Command3", QStringLiteral("参照…"), 8520, 100, 975, 415);
    Label3 = ui::label(this, "Label3", QStringLiteral("口座"), 120, 660, 1215, 255);
    Combo1 = ui::make<QComboBox>(this, "Combo1", 1440, 600, 3000, 375);
    // This extra entry shifts the accounts by one: entry 0 leaves the account to the statement,
    // entry 1 is cash (account 0), entry 3 is account 2. Hence the + 1 below and the - 1 in
    // readStatement().
    Combo1->addItem(QStringLiteral("明細が示す口座"));
    // If the account list cannot be read, cash alone is offered.
    Combo1->addItems(
        store::readAccountBoxEntries(book_.dir).value_or(QStringList{store::cashName()}));
    Combo1->setCurrentIndex(account + 1);
    Command4 = ui::button(this, "Command4", QStringLiteral("読み込む"), 4560, 580, 1215, 415);
    Grid1 = ui::make<QTableWidget>(this, "Grid1", 120, 1140, 10560, 3900);
    Grid1->setColumnCount(int(ledger::statementTableHeader().size()));
    Grid1->setHorizontalHeaderLabels(ledger::statementTableHeader());
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid1->verticalHeader()->hide();
    ProgressBar1 = ui::make<QProgressBar>(this, "ProgressBar1", 120, 5100, 10560, 255);
    ProgressBar1->hide();
    Label1 = ui::label(this, "Label1", {}, 120, 5400, 7800, 735);
    Label1->setWordWrap(true);
    Command1 = ui::button(this, "Command1", QStringLiteral("取り込む"), 8040, 5460, 1215, 495);
    Command2 = ui::button(this, "Command2", QStringLiteral("閉じる"), 9345, 5460, 1215, 495);
    Command1->setEnabled(false);
    const auto lines = store::readCategoryLines(book_.dir);
    // Read once for the life of the window; if the file cannot be read, the category boxes have no
    // entries.
    categories_ = lines ? store::categoryNames(*lines) : QStringList();

    connect(Command3, &QPushButton::clicked, this, &Form9::chooseFile);
    connect(Command4, &QPushButton::clicked, this, &Form9::readStatement);
    connect(Text1, &QLineEdit::returnPressed, this, &Form9::readStatement);
    // With no path typed yet, a change of account has nothing to read again.
    connect(Combo1, &QComboBox::activated, this, [this] {
        if (!Text1->text().isEmpty()) readStatement();
    });
    connect(Command1, &QPushButton::clicked, this, &Form9::importRows);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
}

void Form9::chooseFile() {
    const QString path = chooseFile_();
    if (path.isEmpty()) return;
    Text1->setText(path);
    readStatement();
}

void Form9::readStatement() {
    ledger::StatementRequest request;
    // For entry 0 the request keeps its default account.
    if (Combo1->currentIndex() > 0) request.account = Combo1->currentIndex() - 1;
    // The whole plan is replaced, so categories chosen since the last read are dropped, also when
    // only the account was changed.
    plan_ = ledger::planStatementFile(book_, text::clock().today(), Text1->text(), request);
    // Comes before the look at the problems, so that the rows are shown even for a statement that
    // is refused. It also disables Command1, which the early return below relies on.
    fillGrid();
    if (!plan_.problems.empty()) {
        QStringList problems;
        for (const ledger::StatementProblem& problem : plan_.problems)
            problems.append(
                problem.line == 0
                    ? problem.reason
                    : QStringLiteral("%1行目: %2").arg(problem.line).arg(problem.reason));
        problems.append(QStringLiteral("この明細は取り込めません"));
        showMessage(problems.join(u'\n'), true);
        return;
    }
    const int booked = plan_.count(ledger::PlannedRow::Status::Booked);
    showMessage(QStringLiteral("%1: %2件を取り込めます（取り込み済み %3件、取り込まない行 %4件）")
                    .arg(ledger::kindName(plan_.kind))
                    .arg(booked)
                    .arg(plan_.count(ledger::PlannedRow::Status::AlreadyBooked))
                    .arg(plan_.count(ledger::PlannedRow::Status::Skipped)),
                false);
    Command1->setEnabled(booked > 0);
}

void Form9::fillGrid() {
    Command1->setEnabled(false);
    // Clears the rows of the former plan together with their combo boxes, whose handlers hold row
    // numbers of that plan.
    Grid1->setRowCount(0);
    const std::vector<QStringList> table = ledger::statementTable(book_.dir, plan_);
    Grid1->setRowCount(int(table.size()));
    // 200 rows fill without the bar, 201 show it.
    const bool long_ = table.size() > size_t(kRowsPerStep);
    ProgressBar1->setVisible(long_);
    ProgressBar1->setRange(0, int(table.size()));
    for (size_t row = 0; row < table.size(); ++row) {
        for (int column = 0; column < table[row].size(); ++column)
            Grid1->setItem(int(row), column, new QTableWidgetItem(table[row][column]));
        const ledger::PlannedRow& planned = plan_.rows[row];
        // Only rows that will be booked and are not transfers get a choice; the others show their
        // category as plain text.
        if (planned.status == ledger::PlannedRow::Status::Booked &&
            !store::category::isTransfer(planned.code)) {
            auto* choice = new QComboBox(Grid1);
            choice->setObjectName(QStringLiteral("Combo2_%1").arg(row));
            // Codes count from 1 and list entries from 0: code 1 is entry 0, and choosing entry 0
            // gives code 1 back. The list is cut before kTransferOut, so an ordinary row cannot be
            // turned into a transfer here.
            choice->addItems(categories_.mid(0, store::category::kTransferOut - 1));
            choice->setCurrentIndex(planned.code - 1);
            connect(choice, &QComboBox::activated, this,
                    [this, row](int index) { categoryChosen(int(row), index + 1); });
            Grid1->setCellWidget(int(row), kCategoryColumn, choice);
        }
        // With 450 rows this runs at rows 0, 200 and 400. The window can repaint, but user input
        // is held back: a click handled here could start another read and replace plan_ under this
        // loop.
        if (long_ && row % kRowsPerStep == 0) {
            ProgressBar1->setValue(int(row));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
    }
    ProgressBar1->hide();
    Grid1->resizeColumnsToContents();
}

// Rewrites the other cells of the row from the changed plan, as they may depend on the category.
// The combo box already shows the new choice. When changeCategory() refuses, the grid is left
// alone.
void Form9::categoryChosen(int row, int code) {
    if (!ledger::changeCategory(plan_, size_t(row), code)) return;
    const QStringList cells = ledger::statementTableRow(
        plan_.rows[size_t(row)], categories_,
        store::readAccountBoxEntries(book_.dir).value_or(QStringList{store::cashName()}));
    for (int column = 0; column < cells.size(); ++column)
        if (column != kCategoryColumn) Grid1->item(row, column)->setText(cells[column]);
}

void Form9::importRows() {
    // Stays disabled after a failure as well; only another read that finds rows to book enables it
    // again.
    Command1->setEnabled(false);
    const QString account = Combo1->currentIndex() > 0 ? Combo1->currentText() : QString();
    const store::Status booked =
        ui::runBookCommand(history_, book_.dir, ledger::importStepName(plan_), [&] {
            return ledger::importStatement(book_, book_.current, plan_);
        }).status;
    if (!booked) {
        showMessage(booked.message + QStringLiteral("\n取り込みを中止しました。帳簿は元のままです"),
                    true);
        return;
    }
    // Built before readStatement() replaces plan_, and shown after it, because the new read writes
    // its own message to the same label.
    const QString report = ledger::importReport(plan_, account);
    emit imported();
    readStatement();
    showMessage(report, false);
}

void Form9::showMessage(const QString& message, bool beep) {
    ui::showOutcome(Label1, message, beep);
}

}  // namespace settings
