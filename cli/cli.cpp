#include "cli/cli.h"

#include <QRegularExpression>
#include <algorithm>
#include <string_view>

#include "cli/command.h"
#include "cli/help_formatter.h"
#include "cli/output.h"
#include "ledger/book_location.h"
#include "text/clock.h"

namespace cli {

namespace {

// The help in Japanese, as the rest of the program speaks.
void useJapanese(CLI::App& app) {
    app.formatter(std::make_shared<HelpFormatter>());
    auto formatter = app.get_formatter();
    formatter->label("Usage", "使い方");
    formatter->label("OPTIONS", "オプション");
    formatter->label("SUBCOMMAND", "コマンド");
    formatter->label("Positionals", "引数");
    formatter->label("REQUIRED", "（必須）");
    formatter->label("Excludes", "同時に使えない");
    formatter->label("Needs", "必要");
    formatter->label("TEXT", "文字列");
    formatter->label("INT", "整数");
    app.option_defaults()->group("オプション");
    app.set_help_flag("-h,--help", "この説明を表示します");
}

// The command the line got as far as, as it is typed: its help is the one to read.
QString commandPath(const CLI::App& app) {
    QString path = QString::fromStdString(app.get_name());
    for (const CLI::App* command = &app; !command->get_subcommands().empty();) {
        command = command->get_subcommands().back();
        path += u' ' + QString::fromStdString(command->get_name());
    }
    return path;
}

// The reason a command line cannot be read, in Japanese; `unread` are the arguments that no
// command took.
QString usageMessage(const CLI::ParseError& error, const std::vector<std::string>& unread,
                     const QString& command) {
    const QString what = QString::fromStdString(error.what());
    const QString name = what.section(u':', 0, 0);
    QString message;
    if (dynamic_cast<const CLI::RequiredError*>(&error)) {
        static const QRegularExpression missing(QStringLiteral("^(.+) is required$"));
        const QRegularExpressionMatch match = missing.match(what);
        if (!unread.empty())
            message = QStringLiteral("コマンド「%1」はありません")
                          .arg(QString::fromStdString(unread.front()));
        else if (match.hasMatch() && !what.startsWith(QStringLiteral("A subcommand")))
            message = QStringLiteral("%1 を指定してください").arg(match.captured(1));
        else
            message = QStringLiteral("コマンドを指定してください");
    } else if (dynamic_cast<const CLI::ExtrasError*>(&error)) {
        message =
            QStringLiteral("余分な引数があります: %1").arg(what.section(QStringLiteral(": "), 1));
    } else if (dynamic_cast<const CLI::ConversionError*>(&error)) {
        static const QRegularExpression value(QStringLiteral("^Could not convert: (.+) = (.*)$"));
        const QRegularExpressionMatch match = value.match(what);
        message = match.hasMatch() ? QStringLiteral("%1 の値「%2」が読めません")
                                         .arg(match.captured(1), match.captured(2))
                                   : QStringLiteral("値が読めません: %1").arg(what);
    } else if (dynamic_cast<const CLI::ValidationError*>(&error)) {
        message = QStringLiteral("%1 の値が正しくありません").arg(name);
    } else if (dynamic_cast<const CLI::ExcludesError*>(&error)) {
        message = QStringLiteral("%1 と %2 は同時に使えません")
                      .arg(what.section(QStringLiteral(" excludes "), 0, 0),
                           what.section(QStringLiteral(" excludes "), 1));
    } else if (dynamic_cast<const CLI::ArgumentMismatch*>(&error)) {
        message = QStringLiteral("%1 の値がありません").arg(name);
    } else {
        message = QStringLiteral("コマンドラインが読めません: %1").arg(what);
    }
    return message + QStringLiteral("（使い方: %1 --help）").arg(command);
}

// The template is found through the links from /proc/self/exe (ten readlink calls and 16 k
// instructions); only a run without --data may make the user's folder from it.
ledger::BookLocation locate(store::FileSystem& fs, const std::string& data) {
    return ledger::locateBook(fs, {QString::fromStdString(data),
                                   ledger::userBookFolder(qEnvironmentVariable("XDG_DATA_HOME"),
                                                          qEnvironmentVariable("HOME")),
                                   data.empty() ? ledger::installedTemplateDir() : QString()});
}

// Every command in the order the help lists them.
struct CommandEntry {
    std::string_view name;
    void (*add)(CLI::App& app, Commands& commands);
};
constexpr CommandEntry kCommands[] = {
    {"show", &addShow},           {"add", &addAdd},           {"delete", &addDelete},
    {"sort", &addSort},           {"import", &addImport},     {"search", &addSearch},
    {"category", &addCategory},   {"balances", &addBalances}, {"report", &addReport},
    {"check", &addCheck},         {"backups", &addBackups},   {"accounts", &addAccounts},
    {"recurring", &addRecurring}, {"history", &addHistory},   {"annual", &addAnnual},
    {"export", &addExport}};

// The command a line names: its first argument that is no option, after the folder of
// --data; none when an option comes first, as --help and --version do. A line naming a
// known command defines only that one, since defining all sixteen was most of what the
// command line cost around the command (callgrind, BM_CliAnnualYear: 20.8 M → 19.3 M
// instructions, outside the command 1.7 M → 0.16 M); any other line defines all, for the help
// and the messages that list them.
std::string_view commandNamed(const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--data") {
            ++i;
        } else if (!argument.starts_with("--data=")) {
            if (argument.starts_with('-')) return {};
            return argument;
        }
    }
    return {};
}

}  // namespace

CLI::App* addCommand(CLI::App& parent, const std::string& name, const std::string& description) {
    CLI::App* command = parent.add_subcommand(name, description);
    command->group("コマンド");
    // Again, so that the help flag joins the other options.
    command->set_help_flag("-h,--help", "この説明を表示します");
    return command;
}

int run(const std::vector<std::string>& arguments, store::FileSystem& fs, std::ostream& out,
        std::ostream& err) {
    CLI::App app(
        "MOZURA の家計簿を端末から扱います。家計簿は --data のフォルダ、現在のディレクトリの "
        "mozu.env、\n現在のディレクトリの家計簿（menuna.dat）、$XDG_DATA_HOME/mozura（既定 "
        "~/.local/share/mozura、\n初回はひな形から作ります）の順に探します。\n終了状態: 0 "
        "成功、1 実行できなかった、2 コマンドラインの誤り。",
        "mozura-cli");
    useJapanese(app);
    std::string data;
    app.add_option("--data", data,
                   "家計簿のフォルダ（mozu.env のあるフォルダ、またはデータフォルダ）")
        ->type_name("DIR");
    app.set_version_flag("--version", std::string("mozura-cli ") + MOZURA_VERSION,
                         "版を表示します");
    app.require_subcommand(1);
    Commands commands;
    const std::string_view named = commandNamed(arguments);
    const bool known = std::any_of(std::begin(kCommands), std::end(kCommands),
                                   [&](const CommandEntry& entry) { return entry.name == named; });
    for (const CommandEntry& entry : kCommands)
        if (!known || entry.name == named) entry.add(app, commands);

    std::vector<const char*> argv{"mozura-cli"};
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    try {
        app.parse(int(argv.size()), argv.data());
    } catch (const CLI::ParseError& error) {
        if (error.get_exit_code() == 0) return app.exit(error, out, err);
        printLine(err, usageMessage(error, app.remaining(), commandPath(app)));
        return kUsage;
    }

    const QDate date = text::clock().today();
    const text::MonthKey today = text::monthOfDate(date);
    const ledger::BookLocation location = locate(fs, data);
    if (!location.status) {
        printLine(err, location.status.message);
        return kFailed;
    }
    ledger::OpenBook opened(fs, location.prefix, today);
    const Session session{opened, opened.book(), date, today, out, err};
    for (const Command& command : commands)
        if (command.app->parsed()) return command.run(session);
    return kUsage;
}

}  // namespace cli
