/*
 * Edits the account list as text and saves it as one step of the history. A save first asks about
 * accounts that would move to another line, then asks an opening balance for each new account, and
 * only then writes; a refusal at either point leaves the files alone and the editor open. The text
 * is loaded once, when the window is built.
 */
#include "settings/form3.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ledger/change/change_names.h"
#include "ledger/editors/account_editor.h"
#include "ledger/editors/opening_balance.h"
#include "settings/editor_save.h"
#include "text/clock.h"
#include "ui/book_command.h"
#include "ui/colors.h"
#include "ui/controls.h"
#include "ui/input_dialog.h"
#include "ui/text_box.h"
#include "ui/window_setup.h"
#include "ui/yes_no.h"

namespace settings {

Form3::Form3(app::Session& session, QWidget* parent) : ui::Canvas(parent), session_(session) {
    ui::setUpWindow(this, "Form3", QStringLiteral("口座名変更"), 5610, 1620, 3480, 3555);
    Text1 = ui::multiLineTextBox(this, "Text1", ui::ScrollBars::Vertical, 360, 360, 1815, 2895);
    ui::setBackground(Text1, ui::bgr(0xFFC0C0));
    ui::setForeground(Text1, Qt::black);
    Command2 = ui::button(this, "Command2", QStringLiteral("登録"), 2400, 600, 855, 495);
    Label1 = ui::label(this, "Label1", {}, 2280, 1560, 1095, 1695);
    Label1->hide();
    // Beyond the right edge, as laid out: reachable by the keyboard only.
    Command1 = ui::button(this, "Command1", QStringLiteral("EXIT"), 6480, 240, 615, 375);
    ui::chainTabOrder({Command1, Text1, Command2});
    ui::growHeightToShow(this, {Text1, Label1});

    ui::setCrLfText(Text1, ledger::openAccountEditor(session_.dir));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &Form3::save);
}

// A new account starts with the money it already holds, not with an income of it.
std::optional<std::map<int, double>> Form3::askOpeningBalances(const QString& text) {
    // Stays empty when the save adds no account, which lets the save go on; only nullopt stops it.
    std::map<int, double> balances;
    for (const ledger::NewAccount& account : ledger::accountsNewBySave(session_.dir, text)) {
        const ledger::TypedBalance typed = ledger::readTypedBalance(ui::askText(
            this, ledger::openingBalancePrompt(account), windowTitle(), QStringLiteral("0")));
        if (!typed.value) {
            // Shows the problem in the label and keeps the editor open. Balances typed for earlier
            // accounts are dropped with the map, so the next try asks for them all again.
            finishSave(this, Label1, ledger::EditorSave::refused(typed.problem));
            return std::nullopt;
        }
        balances[account.number] = *typed.value;
    }
    return balances;
}

void Form3::save() {
    Label1->hide();
    // Taken once, so the questions and the save all work on the same text.
    const QString text = ui::crLfText(Text1);
    // Accounts are their line numbers: a save that drops lines hands money to other names.
    const auto moved = ledger::accountsMovedBySave(session_.dir, text);
    if (!moved.empty() && !ui::askYesNo(this, windowTitle(), ledger::movedAccountsQuestion(moved)))
        return;
    const auto balances = askOpeningBalances(text);
    if (!balances) return;
    // Up to two files for every new account.
    const ledger::EditorSave saved = ui::runBookCommand(
        session_.history, session_.dir, ledger::editorSaveName(windowTitle()), [&] {
            return ledger::saveAccountEditor(session_.dir, text,
                                             text::monthOfDate(text::clock().today()), *balances);
        });
    finishSave(this, Label1, saved);
}

}  // namespace settings
