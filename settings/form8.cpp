/*
 * Lists the snapshots of a book, restores the chosen one and keeps the number of generations. The
 * constructor fills the list and the spin box; restoreChosen() asks through confirm_, restores,
 * fills the list again and emits restored() on success. Each result goes to Label1, which
 * fillList() may also write, so messages have to be set after it.
 */
#include "settings/form8.h"

#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

#include "ledger/change/backups.h"
#include "store/generations_file.h"
#include "text/clock.h"
#include "ui/beep.h"
#include "ui/close_keys.h"
#include "ui/controls.h"
#include "ui/long_command.h"
#include "ui/twips.h"

namespace settings {

Form8::Form8(const ledger::Book& book, Confirm confirm, QWidget* parent)
    : QDialog(parent), book_(book), confirm_(std::move(confirm)) {
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("バックアップから戻す"));
    ui::closeWithKeys(this);
    ui::placeWindowTwips(this, 1095, 810, 7200, 4680);
    List1 = ui::make<QListWidget>(this, "List1", 120, 120, 6840, 2895);
    Label2 = ui::label(this, "Label2", QStringLiteral("残す世代数"), 120, 3240, 1215, 255);
    Text1 = ui::make<QSpinBox>(this, "Text1", 1440, 3180, 975, 375);
    // The range comes first because setValue() clamps to the range in force at that moment.
    Text1->setRange(1, store::kMostGenerations);
    Text1->setValue(store::readGenerations(book_.dir));
    Command1 = ui::button(this, "Command1", QStringLiteral("戻す"), 4560, 3120, 1095, 495);
    Command2 = ui::button(this, "Command2", QStringLiteral("閉じる"), 5860, 3120, 1095, 495);
    Label1 = ui::label(this, "Label1", {}, 120, 3720, 6840, 495);
    Label1->setWordWrap(true);
    // Needs List1 and Label1 to exist already, since an empty list is reported in the label.
    fillList();
    connect(Command1, &QPushButton::clicked, this, &Form8::restoreChosen);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form8::restoreChosen);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    // editingFinished comes with Enter or loss of focus, not with each keystroke, so typing 12
    // does not save 1 on the way.
    connect(Text1, &QSpinBox::editingFinished, this, &Form8::keepGenerations);
}

void Form8::fillList() {
    List1->clear();
    for (const ledger::Snapshot& snapshot : ledger::listSnapshots(book_.dir)) {
        auto* row = new QListWidgetItem(ledger::snapshotCaption(snapshot), List1);
        // The caption is only for reading; restoreChosen() finds the snapshot by this name.
        row->setData(Qt::UserRole, snapshot.name);
    }
    if (List1->count() == 0)
        Label1->setText(QStringLiteral("バックアップはまだありません"));
    else
        List1->setCurrentRow(0);
}

void Form8::restoreChosen() {
    const QListWidgetItem* row = List1->currentItem();
    if (!row) {
        ui::beep();
        Label1->setText(QStringLiteral("戻すバックアップを選んでください"));
        return;
    }
    // Copied out of the row, because fillList() below deletes the row while the name is still
    // needed for the message.
    const QString name = row->data(Qt::UserRole).toString();
    ledger::Snapshot chosen;
    for (const ledger::Snapshot& snapshot : ledger::listSnapshots(book_.dir))
        if (snapshot.name == name) chosen = snapshot;
    if (!confirm_(ledger::restoreQuestion(ledger::presentBook(book_.dir), chosen))) return;
    // The lambda bounds the life of `wait`: it ends with the restore, before the list is filled
    // and the outcome shown.
    const store::Status status = [&] {
        const ui::LongChangeWait wait(book_.dir);
        return ledger::restoreSnapshot(book_, name, text::clock().now());
    }();
    // Filled again after a failure too, and before the messages, which would otherwise be lost to
    // the text for an empty list.
    fillList();
    if (!status) {
        ui::beep();
        Label1->setText(status.message);
        return;
    }
    Label1->setText(QStringLiteral("%1のバックアップに戻しました").arg(name));
    emit restored();
}

void Form8::keepGenerations() {
    const store::Status status = ledger::saveGenerations(book_.dir, Text1->value());
    if (!status) ui::beep();
    Label1->setText(status ? QStringLiteral("バックアップを%1世代残します").arg(Text1->value())
                           : status.message);
}

// Only the captions are replaced; the standard buttons stay, so exec() still tells Yes apart. No
// is the default, so a hasty Enter declines.
bool confirmWithMessageBox(QWidget* owner, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("バックアップから戻す"), question,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
    box.button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

}  // namespace settings
