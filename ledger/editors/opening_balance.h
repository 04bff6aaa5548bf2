#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "store/data_dir.h"

namespace ledger {

// An account that a save of the account list gives its files: its number and name; none for
// a save that is refused.
struct NewAccount {
    int number = 0;
    QString name;
};
std::vector<NewAccount> accountsNewBySave(const store::DataDir& dir, const QString& text);

// 「口座「郵便」の今の残高」: the prompt that asks a new account's balance.
QString openingBalancePrompt(const NewAccount& account);

// A balance as typed, read as Text2 reads a price (full-width digits, "1000*3+500"); nothing
// typed is 0. The value, or what could not be read.
struct TypedBalance {
    std::optional<double> value;
    QString problem;
};
TypedBalance readTypedBalance(const QString& typed);

}  // namespace ledger
