#include "ledger/reports/search.h"

#include "cli/command.h"
#include "cli/output.h"

namespace cli {

namespace {

using Search = QStringList (*)(const store::DataDir&, const text::MonthKey&, const QString&);

// Prints the lines of the result list; the twelve months end with today's.
int search(const Session& session, Search searchBy, const std::string& answer) {
    if (answer.empty())
        return fail(session, QStringLiteral("検索する文字を指定してください"), kUsage);
    for (const QString& line :
         searchBy(session.book.dir, session.today, QString::fromStdString(answer)))
        printLine(session.out, line);
    return kDone;
}

void addSearchBy(CLI::App& search, Commands& commands, const std::string& name,
                 const std::string& description, const std::string& argument,
                 const std::string& argumentHelp, Search searchBy) {
    auto answer = std::make_shared<std::string>();
    CLI::App* command = addCommand(search, name, description);
    command->add_option(argument, *answer, argumentHelp)->required();
    commands.push_back({command, [answer, searchBy](const Session& s) {
                            return cli::search(s, searchBy, *answer);
                        }});
}

}  // namespace

void addSearch(CLI::App& app, Commands& commands) {
    CLI::App* search = addCommand(app, "search", "過去1年間のデータから検索します（検索 と同じ）");
    search->require_subcommand(1);
    addSearchBy(*search, commands, "item", "品目が一致するものを、その合計とともに表示します",
                "TEXT", "品目（日付や振替の相手の口座名にも一致します）", &ledger::searchByItem);
    addSearchBy(*search, commands, "price", "値段が一致するものを表示します", "N", "値段",
                &ledger::searchByPrice);
}

}  // namespace cli
