/*
 * Keeps a book's monthly recurring bookings from the command line, through four subcommands that
 * share one options object. Parsing fills the object, and the handler stored for the chosen
 * subcommand then runs with the session. The handlers turn the typed text into calls on the ledger
 * and its answers into one printed line or a failure status. Whatever changes the book goes
 * through holdBook first and stops if that fails; listing and a dry run print without it.
 */
#include "cli/arguments.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/table.h"
#include "ledger/category_lookup.h"
#include "ledger/recurring/recurring_booking.h"
#include "ledger/recurring/recurring_list.h"
#include "store/account_file.h"
#include "store/category_file.h"
#include "text/number.h"

namespace cli {

namespace {

// The arguments as typed. An empty text means the option was not given, and the day and price stay
// text because checkRecurring judges them.
struct RecurringOptions {
    std::string day;
    std::string category;
    std::string item;
    std::string price;
    std::string account;
    std::string to;
    std::string from;
    std::string first;
    std::string last;
    // Counted from 1 as list prints it, so the default 0 names no row; the argument is required.
    int number = 0;
    bool dryRun = false;
};

// Prints the table under its headings, or a single line when there are no rows; an empty table is
// a success, an unreadable one a failure.
int list(const Session& session) {
    const ledger::RecurringTable table = ledger::openRecurringTable(session.book.dir);
    if (!table.status) return fail(session, table.status.message, kFailed);
    if (table.rows.empty()) {
        printLine(session.out, QStringLiteral("定期の記入はありません"));
        return kDone;
    }
    std::vector<QStringList> rows{{QStringLiteral("番号"), QStringLiteral("日"),
                                   QStringLiteral("項目"), QStringLiteral("品目"),
                                   QStringLiteral("値段"), QStringLiteral("口座"),
                                   QStringLiteral("相手"), QStringLiteral("最初"),
                                   QStringLiteral("最後"), QStringLiteral("記入済")}};
    // The number is the row's position plus one and not something stored with it: row 0 is shown
    // as 1. It can therefore name another booking once the table has changed.
    for (size_t n = 0; n < table.rows.size(); ++n) {
        const ledger::RecurringForm& c = table.rows[n].cells;
        const auto& booked = table.rows[n].booked;
        // The cells must follow the order of the headings above. A row never booked has no month
        // yet and gets an empty last cell.
        rows.push_back({QString::number(n + 1), c.day, c.category, c.item, c.price, c.account,
                        c.other, c.first, c.last, booked ? booked->key() : QString()});
    }
    // One flag for each of the ten columns, in heading order; the false ones are the number, the
    // day and the price. A new column needs its flag here too.
    printColumns(session.out, rows,
                 {false, false, true, true, false, true, true, true, true, true});
    return kDone;
}

// The category as the command line names it: its code decides which of --to and --from fits.
int categoryCode(const Session& session, const RecurringOptions& options) {
    // A category file that cannot be read is no error here: the lookup then gets an empty list of
    // names.
    const auto lines = store::readCategoryLines(session.book.dir);
    return ledger::categoryCode(QString::fromStdString(options.category),
                                lines ? store::categoryNames(*lines) : QStringList());
}

// Checks everything before taking hold of the book, so a refused entry leaves it untouched. A
// wrong --to or --from is a usage error, a form that checkRecurring refuses is a failure.
int add(const Session& session, const RecurringOptions& options) {
    // Code 0 skips the complaint about the transfer options, so that checkRecurring below answers
    // for the category text instead.
    const int code = categoryCode(session, options);
    if (const QString problem =
            transferOptionProblem(code, !options.to.empty(), !options.from.empty());
        code != 0 && !problem.isEmpty())
        return fail(session, problem, kUsage);
    // Filled by position, so the order must match the form's fields. The options exclude each
    // other, so at most one of to and from has text and joining them gives that one: "3" and ""
    // make "3".
    const ledger::RecurringForm form{
        QString::fromStdString(options.day),     QString::fromStdString(options.category),
        QString::fromStdString(options.item),    QString::fromStdString(options.price),
        QString::fromStdString(options.account), QString::fromStdString(options.to + options.from),
        QString::fromStdString(options.first),   QString::fromStdString(options.last)};
    // The entry is there only if the form passed; it is dereferenced below, after this test.
    const ledger::RecurringCheck checked =
        ledger::checkRecurring(session.book.dir, form, session.today);
    if (!checked.entry) return fail(session, checked.problem, kFailed);
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    if (const store::Status added = ledger::addRecurring(session.book.dir, *checked.entry).status;
        !added)
        return fail(session, added.message, kFailed);
    // The item and the amount go in with one call, which fills %2 and %3 in a single pass. In
    // separate calls an item containing "%3" would have that part replaced by the amount.
    printLine(session.out, QStringLiteral("定期の記入を加えました: 毎月%1日 %2 %3")
                               .arg(checked.entry->day)
                               .arg(checked.entry->item, text::plainNumber(checked.entry->amount)));
    return kDone;
}

// Hands the number on as typed; a number that fits no row is for removeRecurring to refuse through
// its status.
int remove(const Session& session, const RecurringOptions& options) {
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    if (const store::Status removed =
            ledger::removeRecurring(session.book.dir, options.number).status;
        !removed)
        return fail(session, removed.message, kFailed);
    printLine(session.out, QStringLiteral("定期の記入 %1 を外しました").arg(options.number));
    return kDone;
}

// Shows what is due, then books it unless this is a dry run. With nothing due it ends successfully
// before taking hold of the book.
int run(const Session& session, const RecurringOptions& options) {
    const QDate today = session.date;
    const ledger::RecurringDue due = ledger::findDue(session.book.dir, today);
    if (!due.status) return fail(session, due.status.message, kFailed);
    if (due.due.empty()) {
        printLine(session.out, QStringLiteral("記入する定期の記入はありません"));
        return kDone;
    }
    // Printed in both modes, so a real run also tells which bookings it is about to make.
    for (const ledger::DueBooking& booking : due.due)
        printLine(session.out, ledger::dueLine(session.book.dir, due, booking));
    // Must stay ahead of holdBook and bookDue: this return is what keeps a dry run from writing.
    if (options.dryRun) {
        printLine(session.out,
                  QStringLiteral("定期の記入 %1 件が記入を待っています（記入していません）")
                      .arg(due.due.size()));
        return kDone;
    }
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    // bookDue gets the date, not the list found above, and works out the bookings itself. The
    // closing line therefore gives its count and not the size of that list.
    const ledger::RecurringRun booked = ledger::bookDue(session.book, today);
    if (!booked.status) return fail(session, booked.status.message, kFailed);
    printLine(session.out, QStringLiteral("定期の記入 %1 件を記入しました").arg(booked.booked));
    return kDone;
}

}  // namespace

// Shares its name with ledger::addRecurring, which is why add calls that one qualified.
void addRecurring(CLI::App& app, Commands& commands) {
    // The parser writes into these fields after this function has returned. The handlers hold
    // copies of the pointer, which keep the object alive until they run.
    auto o = std::make_shared<RecurringOptions>();
    CLI::App* recurring = addCommand(app, "recurring", "毎月の定期の記入を扱います（定期の記入…）");
    // Exactly one subcommand must follow; "recurring" alone is refused by the parser.
    recurring->require_subcommand(1);

    CLI::App* listed = addCommand(*recurring, "list", "定期の記入を番号とともに表示します");
    // list takes no options, so the function itself serves as the handler.
    commands.push_back({listed, list});

    CLI::App* added = addCommand(*recurring, "add", "定期の記入を加えます（add と同じ引数）");
    added->add_option("--account", o->account, "口座の番号または名前（既定: 現金）");
    auto* to = added->add_option("--to", o->to, "振替の移動先口座（項目15）");
    added->add_option("--from", o->from, "振替の移動元口座（項目16）")->excludes(to);
    added->add_option("--first", o->first, "最初の月 YYMM（既定: 今月）");
    added->add_option("--last", o->last, "最後の月 YYMM（既定: なし）");
    // Arguments without dashes are filled in the order they are added: day, category, item, price.
    added->add_option("DAY", o->day, "毎月の日（1〜31、月末を越える日は月末）")->required();
    added->add_option("CATEGORY", o->category, "項目の番号（1〜16）または名前")->required();
    added->add_option("ITEM", o->item, "品目")->required();
    added->add_option("PRICE", o->price, "値段: 数か式（例: 100*3+200）")->required();
    commands.push_back({added, [o](const Session& s) { return add(s, *o); }});

    CLI::App* removed = addCommand(*recurring, "remove", "定期の記入を外します");
    removed->add_option("N", o->number, "list の番号")->required();
    commands.push_back({removed, [o](const Session& s) { return remove(s, *o); }});

    CLI::App* ran = addCommand(*recurring, "run",
                               "今日までに記入を待つ定期の記入を記入します（起動時の確認で"
                               "「はい」と同じ）");
    ran->add_flag("--dry-run", o->dryRun, "記入するものを表示するだけにします");
    commands.push_back({ran, [o](const Session& s) { return run(s, *o); }});
}

}  // namespace cli
