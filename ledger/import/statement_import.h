#pragma once

#include <QDate>
#include <optional>
#include <vector>

#include "ledger/entry.h"
#include "ledger/import/statement_reader.h"
#include "store/status.h"

namespace ledger {

// What the import is asked for besides the file.
struct StatementRequest {
    ColumnOptions columns;
    std::optional<int> account;  // every row to it; nothing: to the accounts the rows name
    QString category;            // a code or a name, for rows nothing else gives one
};

// A row of the statement as it will be booked, or why it will not be.
struct PlannedRow {
    enum class Status { Booked, Skipped, AlreadyBooked };
    int line = 0;
    Status status = Status::Booked;
    QDate date;
    QString item;  // as booked
    int code = 0;
    double amount = 0;  // not negative
    int account = -1;
    int other = -1;  // a transfer's other account
    bool oneHalf = false;
    bool readAsMoneyIn = false;  // as planned, whatever category the row is given then
    QString note;                // why it is skipped, or how its text was changed

    bool moneyIn() const;
};

struct StatementPlan {
    StatementKind kind = StatementKind::Card;
    std::vector<PlannedRow> rows;            // in the file's order
    std::vector<StatementProblem> problems;  // any: nothing may be booked

    int count(PlannedRow::Status status) const;
};

// Every row of the statement against the book: its account, its category (the file's own
// when the book has it, else an item list's, else the request's, else 雑費; income rows
// income, transfers 15/16), its text cleaned to what a head field holds, and whether the
// record of earlier imports holds it already. Rows that cannot be booked are problems.
StatementPlan planStatement(const Book& book, const QDate& today, const QString& text,
                            const StatementRequest& request);

// The same from a file of the file system, its code detected.
StatementPlan planStatementFile(const Book& book, const QDate& today, const QString& path,
                                const StatementRequest& request);

// A row's category changed before booking: a code of income or spending, for a row that is
// booked and no transfer; false, with nothing changed, otherwise.
bool changeCategory(StatementPlan& plan, size_t row, int code);

// Books the rows to book, oldest first, and records them, as one change of the book: all or
// nothing, across failures and crashes.
AppliedChange importStatement(const Book& book, const text::MonthKey& today,
                              const StatementPlan& plan);

// The undo step's name: 「明細 12件の取り込み」.
QString importStepName(const StatementPlan& plan);

// The report after booking: how many rows were booked, already there and skipped.
QString importReport(const StatementPlan& plan, const QString& account);

}  // namespace ledger
