/*
 * Shows a list of names beside a multi-line text box of budgets, both taken from one
 * openBudgetEditor() call in the constructor. save() hands the listed names and the edited text to
 * saveBudgetEditor() through runBookCommand(), and finishSave() gets the outcome together with
 * Label1.
 */
#include "settings/form5.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/editors/budget_editor.h"
#include "settings/editor_save.h"
#include "ui/book_command.h"
#include "ui/controls.h"
#include "ui/text_box.h"
#include "ui/window_setup.h"

namespace settings {

Form5::Form5(app::Session& session, QWidget* parent) : ui::Canvas(parent), session_(session) {
    ui::setUpWindow(this, "Form5", QStringLiteral("予算設定"), 1095, 810, 5535, 4680);
    List1 = ui::make<QListWidget>(this, "List1", 480, 120, 1215, 4350);
    Text1 = ui::multiLineTextBox(this, "Text1", ui::ScrollBars::None, 2040, 120, 1575, 4455);
    Label2 = ui::label(this, "Label2", QStringLiteral("口座関係は設定不要"), 3960, 120, 1215, 615);
    Command1 = ui::button(this, "Command1", QStringLiteral("登録"), 3960, 960, 1215, 855);
    Label1 = ui::label(this, "Label1", {}, 3720, 2280, 1695, 1815);
    ui::chainTabOrder({Text1, Command1, List1});
    ui::growToShow(this, this, 0);

    const ledger::BudgetOpen opened = ledger::openBudgetEditor(session_.dir);
    List1->addItems(opened.names);
    ui::setCrLfText(Text1, opened.budgets);
    Label1->setText(opened.message);
    connect(Command1, &QPushButton::clicked, this, &Form5::save);
}

// Takes the names from the rows in list order instead of reading the book again, so a save pairs
// the text with the names the user saw beside it.
QStringList Form5::listedNames() const {
    QStringList names;
    for (int k = 0; k < List1->count(); ++k) names.append(List1->item(k)->text());
    return names;
}

void Form5::save() {
    // The history step is named after the window title, so changing the title changes that name
    // too.
    const ledger::EditorSave saved = ui::runBookCommand(
        session_.history, session_.dir, ledger::editorSaveName(windowTitle()),
        [&] { return ledger::saveBudgetEditor(session_.dir, listedNames(), ui::crLfText(Text1)); });
    finishSave(this, Label1, saved);
}

}  // namespace settings
