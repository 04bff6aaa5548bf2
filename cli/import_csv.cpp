/*
 * Registers import csv and records the rows of a statement file in the book, or shows them with
 * --dry-run. importCsv decodes the file and has ledger::planStatement work out a plan, which is
 * either refused for its problems, printed as a table, or booked by ledger::importStatement.
 * Booking needs the book held first and the plan made again after that, so planning runs twice on
 * that path and once for a dry run.
 */
#include "cli/account_argument.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "cli/table.h"
#include "ledger/import/statement_format.h"
#include "ledger/import/statement_import.h"
#include "ledger/import/statement_table.h"

namespace cli {

namespace {

struct ImportOptions {
    std::string file;
    std::string account;
    ledger::ColumnOptions columns;
    std::string category;
    std::string encoding = "auto";
    std::string format = "text";
    bool dryRun = false;
};

// The option's check admits three names, so the last return stands for auto.
ledger::StatementEncoding encodingOf(const std::string& name) {
    if (name == "cp932") return ledger::StatementEncoding::Cp932;
    if (name == "utf-8") return ledger::StatementEncoding::Utf8;
    return ledger::StatementEncoding::Detect;
}

QString problemText(const ledger::StatementProblem& problem) {
    return problem.line == 0 ? problem.reason
                             : QStringLiteral("%1行目: %2").arg(problem.line).arg(problem.reason);
}

// Prints all the problems before the closing line, so that the user can mend the file in one go.
// importCsv calls it before importStatement, which is why the message can say that the book has
// not changed.
int refuse(const Session& session, const ledger::StatementPlan& plan) {
    for (const ledger::StatementProblem& problem : plan.problems)
        printLine(session.err, problemText(problem));
    return fail(session, QStringLiteral("取り込みを中止しました。帳簿は変わっていません"), kFailed);
}

void printTable(const Session& session, const ledger::StatementPlan& plan, bool tsv) {
    std::vector<QStringList> rows{ledger::statementTableHeader()};
    for (QStringList& row : ledger::statementTable(session.book.dir, plan))
        rows.push_back(std::move(row));
    if (tsv) {
        for (const QStringList& row : rows) printLine(session.out, row.join(u'\t'));
        return;
    }
    // One flag for each column of statementTable, in its order: the first, fifth and sixth are not
    // left-aligned. A column added there needs its flag here.
    const std::vector<bool> left{false, true, true, true, false, false, true, true};
    printColumns(session.out, rows, left);
}

int importCsv(const Session& session, const ImportOptions& options) {
    const store::DataDir& dir = session.book.dir;
    // The account stays empty unless --account is given; the rows then go to the accounts they
    // name themselves.
    ledger::StatementRequest request{options.columns, std::nullopt,
                                     QString::fromStdString(options.category)};
    QString accountName;
    if (!options.account.empty()) {
        const AccountArgument account =
            accountArgument(dir, QString::fromStdString(options.account));
        if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);
        request.account = account.number;
        accountName = account.name;
    }

    const QString file = QString::fromStdString(options.file);
    // Read through the book's own file system, so the path means the same to both.
    const auto bytes = dir.fs->read(file);
    if (!bytes) return fail(session, QStringLiteral("%1 が読めません").arg(file), kFailed);
    const auto text = ledger::decodeStatement(*bytes, encodingOf(options.encoding));
    if (!text)
        return fail(session, QStringLiteral("%1 は UTF-8 ではありません").arg(file), kFailed);

    // Captures by reference: both calls plan the same text and request, but against the book as it
    // stands at the time of the call.
    const auto planned = [&] {
        return ledger::planStatement(session.book, session.date, *text, request);
    };
    ledger::StatementPlan plan = planned();
    if (!plan.problems.empty()) return refuse(session, plan);
    // Returns before holdBook, so a dry run neither takes the book nor books a row.
    if (options.dryRun) {
        printTable(session, plan, options.format == "tsv");
        // The count is left out of TSV, whose output stays rows of cells under one header. In the
        // text form section keeps the last part of the path: "a/b/card.csv" shows as "card.csv".
        if (options.format != "tsv")
            printLine(session.out,
                      QStringLiteral("%1（%2）: %3件を取り込めます（まだ記録していません）")
                          .arg(file.section(u'/', -1), ledger::kindName(plan.kind))
                          .arg(plan.count(ledger::PlannedRow::Status::Booked)));
        return kDone;
    }
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    // Read again now that a command a crash interrupted is rolled back.
    plan = planned();
    // The new plan may have problems that the first did not, so it is checked again before
    // anything is booked.
    if (!plan.problems.empty()) return refuse(session, plan);
    // The ledger's own message comes first, then a second line saying that the book is as it was.
    if (const store::Status imported =
            ledger::importStatement(session.book, session.today, plan).status;
        !imported)
        return fail(
            session,
            imported.message + QStringLiteral("\n取り込みを中止しました。帳簿は元のままです"),
            kFailed);
    // accountName is empty here when no --account was given.
    printLine(session.out, ledger::importReport(plan, accountName));
    return kDone;
}

}  // namespace

void addImport(CLI::App& app, Commands& commands) {
    CLI::App* import = addCommand(app, "import", "ほかのファイルから明細を取り込みます");
    import->require_subcommand(1);
    auto options = std::make_shared<ImportOptions>();
    CLI::App* csv = addCommand(
        *import, "csv",
        "カード・銀行の明細や家計簿アプリの書き出し（CSV）を一行一件で記録します。形式は見出し"
        "か行の形から見分けます。読めない行が一つでもあれば何も記録せず、前に取り込んだ行は"
        "二度と記録しません");
    csv->add_option("FILE", options->file, "明細の CSV ファイル")->required();
    csv->add_option("--account", options->account,
                    "記録する口座の番号または名前（家計簿アプリの書き出しでは省略すると行ごとの"
                    "口座へ）");
    csv->add_option("--date-col", options->columns.dateColumn,
                    "日付の列（1 から数える。形式を見分けられないときに）");
    csv->add_option("--item-col", options->columns.itemColumn, "品目の列");
    csv->add_option("--amount-col", options->columns.amountColumn, "金額（支出が正）の列");
    auto* category = csv->add_option("--category", options->category,
                                     "ほかに決まらない行の項目（番号または名前。既定: 雑費）");
    // excludes makes CLI11 reject a command line with both options, so one category for the file
    // and one for each row never compete.
    csv->add_option("--category-col", options->columns.categoryColumn,
                    "行ごとの項目（番号または名前）の列")
        ->excludes(category);
    csv->add_option("--encoding", options->encoding, "文字コード（既定: auto で自動判定）")
        ->check(CLI::IsMember({"auto", "cp932", "utf-8"}));
    csv->add_flag("--skip-header", options->columns.skipHeader,
                  "列を指定したとき、最初の行を見出しとして読み飛ばします");
    csv->add_flag("--dry-run", options->dryRun, "記録せずに、記録する内容を表で表示します");
    csv->add_option("--format", options->format, "--dry-run の表の形式（text または tsv）")
        ->check(CLI::IsMember({"text", "tsv"}));
    commands.push_back({csv, [options](const Session& s) { return importCsv(s, *options); }});
}

}  // namespace cli
