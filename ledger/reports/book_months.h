#pragma once

#include <map>
#include <optional>
#include <vector>

#include "store/data_dir.h"
#include "text/month.h"

namespace ledger {

// The months for which each account has a month file, oldest first by calendar month; nothing
// when the data directory cannot be listed.
using MonthsByAccount = std::map<int, std::vector<text::MonthKey>>;
std::optional<MonthsByAccount> monthsWithFiles(const store::DataDir& dir);
// Why there are none: the data directory could not be listed.
QString unlistedMessage(const store::DataDir& dir);

// Every month from first to last, both included; empty when first lies after last.
std::vector<text::MonthKey> monthsBetween(const text::MonthKey& first, const text::MonthKey& last);

// The name a report gives an account: cash, its line of the account list, or "口座nn" for a
// number the list has no line for.
QString reportedAccountName(const std::optional<QStringList>& names, int account);

}  // namespace ledger
