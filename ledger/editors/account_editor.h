#pragma once

#include <map>
#include <optional>
#include <vector>

#include "ledger/book.h"
#include "ledger/editors/editor_result.h"

namespace ledger {

// Accounts besides cash that the account list may hold.
constexpr int kMostAccounts = kHighestAccount - 2;

// The account list as one text, each line followed by CR LF; empty when it cannot be read.
QString openAccountEditor(const store::DataDir& dir);

// An account whose name stands at another number, or at none, after a save. Its balance and
// month files stay with its old number, so another name would take them over.
struct MovedAccount {
    QString name;
    int from = 0;
    int to = 0;                     // 0: the name is no longer listed
    std::optional<double> balance;  // of its old number; nothing when it cannot be read
};

// Why the text cannot be saved as it stands; empty when it can. Each line is one account's
// name (a line break at the end starts no line), so an empty or blank line would be an
// account without a name, and a name ending in 繰越 ends its transfers' heads.
QString accountListRefusal(const QString& text);

// Only a save that lists fewer lines than the file moves accounts (and only one that is not
// refused); renaming a line in place moves none.
std::vector<MovedAccount> accountsMovedBySave(const store::DataDir& dir, const QString& text);

// The yes/no question that names each moved account with its balance.
QString movedAccountsQuestion(const std::vector<MovedAccount>& moved);

// Saves the text unchanged when it names at most kMostAccounts accounts, each line a name
// (neither empty nor blank, not ending in 繰越; a line break at the end starts no line), then
// gives every account without a balance file its files for `month`, opening with its balance
// given by number (0 where none is).
EditorSave saveAccountEditor(const store::DataDir& dir, const QString& text,
                             const text::MonthKey& month,
                             const std::map<int, double>& openingBalances = {});

}  // namespace ledger
