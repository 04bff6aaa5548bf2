/*
 * Edits the recurring entries in a table and saves them all at once. The constructor loads the
 * rows through appendRow(), addRow() and removeRow() change only the table, and save() rebuilds
 * every row with formOf() and bookedOf() before anything is written. The month last booked is not
 * a column: it travels as hidden data on the first cell, so a row has to be made by appendRow()
 * and keep that item.
 */
#include "settings/teiki.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ledger/change/change_names.h"
#include "ledger/recurring/recurring_list.h"
#include "settings/editor_save.h"
#include "store/account_file.h"
#include "text/clock.h"
#include "ui/beep.h"
#include "ui/book_command.h"
#include "ui/close_keys.h"
#include "ui/controls.h"
#include "ui/twips.h"

namespace settings {

namespace {

// The order is shared by the header labels, the widths, cellsOf() and formOf(); a new column has
// to be put in all of them. kColumns, being last, is the count.
enum Column { kDay, kCategory, kItem, kPrice, kAccount, kOther, kFirst, kLast, kColumns };

QStringList cellsOf(const ledger::RecurringForm& form) {
    return {form.day,     form.category, form.item,  form.price,
            form.account, form.other,    form.first, form.last};
}

// The reverse of cellsOf(). A cell without an item reads as empty text.
ledger::RecurringForm formOf(const QTableWidget* table, int row) {
    const auto cell = [&](int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    return {cell(kDay),     cell(kCategory), cell(kItem),  cell(kPrice),
            cell(kAccount), cell(kOther),    cell(kFirst), cell(kLast)};
}

// The last month booked rides with the row's first cell, so that a change of the row books
// no month again.
constexpr int kBookedRole = Qt::UserRole;

void appendRow(QTableWidget* table, const ledger::RecurringRow& row) {
    const int at = table->rowCount();
    table->insertRow(at);
    const QStringList cells = cellsOf(row.cells);
    for (int column = 0; column < kColumns; ++column)
        table->setItem(at, column, new QTableWidgetItem(cells[column]));
    // A row never booked gets no data here, which bookedOf() reads back as no month.
    if (row.booked) table->item(at, kDay)->setData(kBookedRole, row.booked->key());
}

// Missing data turns into an empty string, which fails the length test and gives no month. A key
// such as "2504" is split into "25" and "04". The first cell must have an item, as it is used
// without a check.
std::optional<text::MonthKey> bookedOf(const QTableWidget* table, int row) {
    const QString key = table->item(row, kDay)->data(kBookedRole).toString();
    if (key.size() != 4) return std::nullopt;
    return text::MonthKey{key.left(2), key.mid(2)};
}

}  // namespace

Teiki::Teiki(app::Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Teiki"));
    setWindowTitle(QStringLiteral("定期の記入"));
    ui::closeWithKeys(this);
    ui::placeWindowTwips(this, 600, 1200, 10200, 5400);
    Table1 = ui::make<QTableWidget>(this, "Table1", 120, 120, 9840, 3960);
    Table1->setColumnCount(kColumns);
    Table1->setHorizontalHeaderLabels({QStringLiteral("日"), QStringLiteral("項目"),
                                       QStringLiteral("品目"), QStringLiteral("値段"),
                                       QStringLiteral("口座"), QStringLiteral("相手の口座"),
                                       QStringLiteral("最初の月"), QStringLiteral("最後の月")});
    // Wide enough for a long item and an account name, the whole row in view.
    const int widths[kColumns] = {480, 1080, 1800, 1080, 1200, 1200, 960, 960};
    // The widths are in twips, 1440 to the inch: 480 make 32 pixels at 96 dpi. Together they take
    // 8760 of the table's 9840, which leaves room for the row numbers and a scroll bar.
    for (int column = 0; column < kColumns; ++column)
        Table1->setColumnWidth(column, ui::twipsToPixels(widths[column], logicalDpiX()));
    Command1 = ui::button(this, "Command1", QStringLiteral("追加"), 120, 4200, 1095, 495);
    Command2 = ui::button(this, "Command2", QStringLiteral("削除"), 1320, 4200, 1095, 495);
    Command3 = ui::button(this, "Command3", QStringLiteral("登録"), 7620, 4200, 1095, 495);
    Command4 = ui::button(this, "Command4", QStringLiteral("閉じる"), 8860, 4200, 1095, 495);
    Label1 = ui::label(this, "Label1", {}, 120, 4800, 9840, 495);
    ui::growHeightToShow(this, {Label1});

    const ledger::RecurringTable table = ledger::openRecurringTable(session_.dir);
    // Whatever rows came back are shown even if the status is a failure; only saving is shut off
    // then.
    for (const ledger::RecurringRow& row : table.rows) appendRow(Table1, row);
    // A list that cannot be read is not saved over.
    if (!table.status) {
        Label1->setText(table.status.message);
        Command3->setEnabled(false);
    }
    connect(Command1, &QPushButton::clicked, this, &Teiki::addRow);
    connect(Command2, &QPushButton::clicked, this, &Teiki::removeRow);
    connect(Command3, &QPushButton::clicked, this, &Teiki::save);
    connect(Command4, &QPushButton::clicked, this, &QDialog::close);
}

// A new row starts with cash as its account and the present month as its first; the other cells
// are empty. It has no booked month. The values stand in the order of the columns.
void Teiki::addRow() {
    appendRow(Table1, {{{},
                        {},
                        {},
                        {},
                        store::cashName(),
                        {},
                        text::monthOfDate(text::clock().today()).key(),
                        {}},
                       std::nullopt});
    Table1->setCurrentCell(Table1->rowCount() - 1, kDay);
}

// Takes the row out of the table only; the stored list keeps it until 登録, so closing the window
// without saving brings it back.
void Teiki::removeRow() {
    const int row = Table1->currentRow();
    if (row < 0) {
        Label1->setText(QStringLiteral("削除する行を選んでください"));
        ui::beep();
        return;
    }
    Table1->removeRow(row);
}

void Teiki::save() {
    std::vector<ledger::RecurringRow> rows;
    // Each form is paired with the booked month from the same table row, so removing or adding
    // rows cannot shift a month to another entry.
    for (int row = 0; row < Table1->rowCount(); ++row)
        rows.push_back({formOf(Table1, row), bookedOf(Table1, row)});
    const ledger::EditorSave saved = ui::runBookCommand(
        session_.history, session_.dir, ledger::editorSaveName(windowTitle()), [&] {
            // The present month is taken when the save runs, not when the window was opened.
            return ledger::saveRecurringTable(session_.dir, rows,
                                              text::monthOfDate(text::clock().today()));
        });
    finishSave(this, Label1, saved);
}

}  // namespace settings
