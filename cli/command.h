#pragma once

#include <CLI/CLI.hpp>
#include <QDate>
#include <functional>
#include <ostream>
#include <vector>

#include "cli/cli.h"
#include "ledger/open_book.h"

namespace cli {

// What every command gets once the command line is read.
struct Session {
    ledger::OpenBook& opened;  // held for changes by the commands that make them
    ledger::Book book;
    QDate date;            // today, as the clock told it once for the whole command
    text::MonthKey today;  // its month
    std::ostream& out;
    std::ostream& err;
};

// A subcommand and what it does when it was given.
struct Command {
    CLI::App* app;
    std::function<int(const Session&)> run;
};
using Commands = std::vector<Command>;

// A subcommand with its help in Japanese.
CLI::App* addCommand(CLI::App& parent, const std::string& name, const std::string& description);

void addShow(CLI::App& app, Commands& commands);
void addAdd(CLI::App& app, Commands& commands);
void addDelete(CLI::App& app, Commands& commands);
void addSort(CLI::App& app, Commands& commands);
void addImport(CLI::App& app, Commands& commands);
void addCategory(CLI::App& app, Commands& commands);
void addBalances(CLI::App& app, Commands& commands);
void addSearch(CLI::App& app, Commands& commands);
void addReport(CLI::App& app, Commands& commands);
void addCheck(CLI::App& app, Commands& commands);
void addBackups(CLI::App& app, Commands& commands);
void addAccounts(CLI::App& app, Commands& commands);
void addRecurring(CLI::App& app, Commands& commands);
void addHistory(CLI::App& app, Commands& commands);
void addAnnual(CLI::App& app, Commands& commands);
void addExport(CLI::App& app, Commands& commands);

}  // namespace cli
