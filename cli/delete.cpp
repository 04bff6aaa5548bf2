/*
 * Registers the delete subcommand and removes one entry from an account's month, picked by its row
 * number. CLI11 fills the options while it parses; the callback pushed onto commands then runs
 * deleteRow. That reads account and month, takes the book with holdBook, loads the month and
 * checks the row against it before deleteEntry is called. A step that fails prints its message and
 * ends the command with kFailed, or with kUsage when the month argument cannot be read.
 */
#include "cli/account_argument.h"
#include "cli/arguments.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/deletion.h"
#include "ledger/ledger_view.h"
#include "store/account_file.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace cli {

namespace {

struct DeleteOptions {
    std::string account;
    std::string month;
    int row = 0;
};

int deleteRow(const Session& session, const DeleteOptions& options) {
    const store::DataDir& dir = session.book.dir;
    const AccountArgument account = accountArgument(dir, QString::fromStdString(options.account));
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
    const QString monthText = QString::fromStdString(options.month);
    const auto month = monthArgument(monthText);
    if (!month) return fail(session, monthArgumentMessage(monthText), kUsage);

    // Held before the month is read, so that the row is the one deleted.
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    const QString code = store::accountCode(account.number);
    const ledger::LedgerView view = ledger::loadLedger(dir, code, *month);
    if (!view.readable)
        return fail(session, store::unreadableMessage(store::monthFilePath(dir, code, *month)),
                    kFailed);
    if (!view.exists)
        return fail(
            session,
            QStringLiteral("%1 %2 の明細はありません").arg(account.name, monthCaption(*month)),
            kFailed);
    // Rows count from 1: with five rows, 1 to 5 pass and 0 or 6 is refused. The index below relies
    // on this.
    if (options.row < 1 || options.row > int(view.rows.size()))
        return fail(session,
                    QStringLiteral("行 %1 はありません（show の行番号 1〜%2）")
                        .arg(options.row)
                        .arg(view.rows.size()),
                    kFailed);

    // Row 3 is rows[2] here and 2 for deleteEntry. The view was loaded before the deletion, so
    // cells can still name the entry afterwards.
    const QStringList& cells = view.rows[options.row - 1];
    // Row r of the grid is the line r - 1 from the end of the file.
    const ledger::Deletion done =
        ledger::deleteEntry(session.book, account.number, *month, options.row - 1);
    // kFailed does not prove the book unchanged: when printed is set the entry is already gone,
    // and repeating the command could delete a neighbour.
    if (!done.message.isEmpty()) return fail(session, done.message, kFailed);
    // The entry is gone but its other half could not be found.
    if (!done.printed.isEmpty()) return fail(session, done.printed, kFailed);
    printLine(
        session.out,
        QStringLiteral("削除しました: %1 %2 %3").arg(account.name, monthCaption(*month), cells[0]));
    return kDone;
}

}  // namespace

void addDelete(CLI::App& app, Commands& commands) {
    // Shared, because CLI11 writes to these fields after this function has returned; the
    // callback's copy keeps them alive.
    auto options = std::make_shared<DeleteOptions>();
    CLI::App* remove =
        addCommand(app, "delete", "明細の一行を削除します（削除 と同じ、振替は相手の口座の行も）");
    remove->add_option("ACCOUNT", options->account, "口座の番号または名前")->required();
    remove->add_option("YYMM", options->month, "年月")->required();
    remove->add_option("ROW", options->row, "show が示す行番号（1 が一番上）")->required();
    commands.push_back({remove, [options](const Session& s) { return deleteRow(s, *options); }});
}

}  // namespace cli
