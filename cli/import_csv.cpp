#include "cli/account_argument.h"
#include "cli/book_start.h"
#include "cli/command.h"
#include "cli/output.h"
#include "ledger/import/statement_format.h"
#include "ledger/import/statement_import.h"

namespace cli {

namespace {

struct ImportOptions {
    std::string file;
    std::string account;
    int dateColumn = 0;
    int itemColumn = 0;
    int amountColumn = 0;
    std::string category;
    int categoryColumn = 0;
    std::string encoding = "auto";
    bool skipHeader = false;
    bool dryRun = false;
};

ledger::StatementEncoding encodingOf(const std::string& name) {
    if (name == "cp932") return ledger::StatementEncoding::Cp932;
    if (name == "utf-8") return ledger::StatementEncoding::Utf8;
    return ledger::StatementEncoding::Detect;
}

QString rowText(const ledger::StatementRow& row) {
    const ledger::Booking& booking = row.booking;
    const store::Entry& entry = booking.entry;
    return QStringLiteral("%1行目: %2/%3/%4 %5 %6 %7")
        .arg(QString::number(row.line), booking.month.year, booking.month.month,
             entry.head.mid(2, 2), entry.code, entry.head.mid(4), entry.amount.trimmed());
}

QString problemText(const ledger::StatementProblem& problem) {
    return problem.line == 0 ? problem.reason
                             : QStringLiteral("%1行目: %2").arg(problem.line).arg(problem.reason);
}

int importCsv(const Session& session, const ImportOptions& options) {
    if (options.category.empty() == (options.categoryColumn == 0))
        return fail(session,
                    QStringLiteral("--category か --category-col のどちらかを指定してください"),
                    kUsage);
    const store::DataDir& dir = session.book.dir;
    const AccountArgument account = accountArgument(dir, QString::fromStdString(options.account));
    if (!account.problem.isEmpty()) return fail(session, account.problem, kFailed);

    const QString file = QString::fromStdString(options.file);
    const auto bytes = dir.fs->read(file);
    if (!bytes) return fail(session, QStringLiteral("%1 が読めません").arg(file), kFailed);
    const auto text = ledger::decodeStatement(*bytes, encodingOf(options.encoding));
    if (!text)
        return fail(session, QStringLiteral("%1 は UTF-8 ではありません").arg(file), kFailed);

    const ledger::StatementLayout layout{options.dateColumn,
                                         options.itemColumn,
                                         options.amountColumn,
                                         options.categoryColumn,
                                         QString::fromStdString(options.category),
                                         options.skipHeader};
    const ledger::StatementPlan plan =
        ledger::planStatement(dir, session.today, *text, layout, account.number);
    if (options.dryRun)
        for (const ledger::StatementRow& row : plan.rows) printLine(session.out, rowText(row));
    if (!plan.problems.empty()) {
        for (const ledger::StatementProblem& problem : plan.problems)
            printLine(session.err, problemText(problem));
        return fail(session, QStringLiteral("取り込みを中止しました。帳簿は変わっていません"),
                    kFailed);
    }
    if (options.dryRun) {
        printLine(session.out, QStringLiteral("%1件を %2 に取り込めます（まだ記録していません）")
                                   .arg(plan.rows.size())
                                   .arg(account.name));
        return kDone;
    }
    const store::Status held = holdBook(session);
    if (!held) return fail(session, held.message, kFailed);
    if (const store::Status imported =
            ledger::importStatement(session.book, session.today, plan.rows);
        !imported)
        return fail(
            session,
            imported.message + QStringLiteral("\n取り込みを中止しました。帳簿は元のままです"),
            kFailed);
    printLine(session.out,
              QStringLiteral("%1件を %2 に取り込みました").arg(plan.rows.size()).arg(account.name));
    return kDone;
}

}  // namespace

void addImport(CLI::App& app, Commands& commands) {
    CLI::App* import = addCommand(app, "import", "ほかのファイルから明細を取り込みます");
    import->require_subcommand(1);
    auto options = std::make_shared<ImportOptions>();
    CLI::App* csv =
        addCommand(*import, "csv",
                   "銀行やカードの明細 CSV "
                   "を一行一件で記録します。読めない行が一つでもあれば何も記録しません");
    csv->add_option("FILE", options->file, "明細の CSV ファイル")->required();
    csv->add_option("--account", options->account, "記録する口座の番号または名前")->required();
    csv->add_option("--date-col", options->dateColumn, "日付の列（1 から数える）")->required();
    csv->add_option("--item-col", options->itemColumn, "品目の列")->required();
    csv->add_option("--amount-col", options->amountColumn, "金額の列")->required();
    auto* category =
        csv->add_option("--category", options->category, "すべての行の項目（番号または名前）");
    csv->add_option("--category-col", options->categoryColumn, "行ごとの項目（番号または名前）の列")
        ->excludes(category);
    csv->add_option("--encoding", options->encoding, "文字コード（既定: auto で自動判定）")
        ->check(CLI::IsMember({"auto", "cp932", "utf-8"}));
    csv->add_flag("--skip-header", options->skipHeader, "最初の行を見出しとして読み飛ばします");
    csv->add_flag("--dry-run", options->dryRun, "記録せずに、記録する内容を表示します");
    commands.push_back({csv, [options](const Session& s) { return importCsv(s, *options); }});
}

}  // namespace cli
