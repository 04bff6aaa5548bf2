#pragma once

#include "ledger/book.h"
#include "ledger/editor_result.h"

namespace ledger {

// Accounts besides cash that the account list may hold.
constexpr int kMostAccounts = kHighestAccount - 2;

// The account list as one text, each line followed by CR LF; empty when it cannot be read.
QString openAccountEditor(const store::DataDir& dir);

// Saves the text unchanged when it names at most kMostAccounts accounts, then gives every
// account without a balance file its files for `month`.
EditorSave saveAccountEditor(const store::DataDir& dir, const QString& text,
                             const text::MonthKey& month);

}  // namespace ledger
