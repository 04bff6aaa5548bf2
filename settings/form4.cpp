/*
 * Edits the category file as plain text and saves it as a step of the history. The text and a
 * message for the label come from one opening call when the window is built; a save hands the
 * whole text back, and finishSave then closes the window or shows why not.
 */
#include "settings/form4.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/editors/category_editor.h"
#include "settings/editor_save.h"
#include "ui/book_command.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/text_box.h"
#include "ui/window_setup.h"

namespace settings {

Form4::Form4(app::Session& session, QWidget* parent) : ui::Canvas(parent), session_(session) {
    ui::setUpWindow(this, "Form4", QStringLiteral("項目名変更"), 450, 600, 8790, 5340);
    Text1 = ui::multiLineTextBox(this, "Text1", ui::ScrollBars::Both, 360, 120, 6015, 5055);
    ui::setBackground(Text1, ui::kLightGreen);
    Label1 = ui::label(this, "Label1", {}, 6480, 1080, 2055, 2415);
    Command1 = ui::button(this, "Command1", QStringLiteral("登録"), 6720, 120, 1335, 735);
    Label2 =
        ui::label(this, "Label2", QStringLiteral("各行の最初が、項目名、それ以降が、品名です。"),
                  6600, 4080, 1935, 855);
    ui::chainTabOrder({Text1, Command1});
    ui::growToShow(this, this, 0);

    // The message is shown beside whatever text came back, so the label can already say something
    // before the first save.
    const ledger::EditorOpen opened = ledger::openCategoryEditor(session_.dir);
    Label1->setText(opened.message);
    ui::setCrLfText(Text1, opened.text);
    connect(Command1, &QPushButton::clicked, this, &Form4::save);
}

void Form4::save() {
    // The step is named from the window title, so changing the title also changes the name given
    // to the history.
    const ledger::EditorSave saved = ui::runBookCommand(
        session_.history, session_.dir, ledger::editorSaveName(windowTitle()),
        [&] { return ledger::saveCategoryEditor(session_.dir, ui::crLfText(Text1)); });
    // A refused save overwrites the opening message in the label and leaves the typed text in
    // place for another try.
    finishSave(this, Label1, saved);
}

}  // namespace settings
