#pragma once

#include <QDate>
#include <QStringList>
#include <optional>
#include <vector>

#include "ledger/import/statement_layout.h"

namespace ledger {

// A row of the statement as the file means it, before the book is asked.
struct StatementLine {
    enum class Kind { Entry, Transfer, Skipped };
    int line = 0;
    Kind kind = Kind::Entry;
    QDate date;
    QString text;       // the shop or the description
    double amount = 0;  // yen, not negative
    bool moneyIn = false;
    QStringList categories;  // the file's own category names, the better first
    QString account;         // the account the row names; empty: none
    QString otherAccount;    // a transfer's other account
    QString reason;          // why a skipped row is skipped
};

// A row that cannot be read; line 0 concerns the statement as a whole.
struct StatementProblem {
    int line = 0;
    QString reason;
};

struct StatementReading {
    StatementKind kind = StatementKind::Card;
    bool namesAccounts = false;  // each row names its account
    std::vector<StatementLine> lines;
    std::vector<StatementProblem> problems;
};

// Every row after the header as an entry, a transfer or a row the layout skips (totals,
// notes, continuations, rows not counted); each row that cannot be read is a problem.
// The options' columns where given, else the layout recognised.
StatementReading readStatement(const QString& text, const QDate& today,
                               const ColumnOptions& options = {});

// The message for a file whose layout is not recognised, naming the options it needs.
QString unrecognisedMessage();

}  // namespace ledger
