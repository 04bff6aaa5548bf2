#include "ledger/reports/balances.h"

#include "ledger/book.h"
#include "ledger/change/book_change.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/fields.h"
#include "store/grand_total_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace {

constexpr int kNameCharacters = 4;

// Cash pads its name to the width of the others.
QString cashRowName() {
    return store::cashName() + QStringLiteral("　　");
}

// An account beyond the end of the list is shown under its number rather than another's name.
QString accountName(const QStringList& names, int account) {
    if (account == 0) return cashRowName();
    if (account <= names.size()) return names[account - 1];
    return QStringLiteral("口座") + store::accountCode(account);
}

}  // namespace

Balances accountBalances(const store::DataDir& dir) {
    // Names by line, as the account boxes number them.
    const auto names = store::readAccountNames(dir);
    if (!names) return {false, {}, 0};
    Balances balances;
    for (int account = 0; account <= kHighestAccount; ++account) {
        const auto content =
            readText(*dir.fs, store::balanceFilePath(dir, store::accountCode(account)));
        if (!content) continue;
        const QStringList fields = store::splitFields(*content);
        if (fields.isEmpty()) continue;
        balances.rows.push_back({accountName(*names, account).left(kNameCharacters), fields[0]});
        balances.total += text::valueOf(fields[0]);
    }
    return balances;
}

QStringList totalRow(double total) {
    return {QStringLiteral("合計 "), text::numberToText(total)};
}

AppliedChange registerGrandTotal(const store::DataDir& dir, double total, const QDate& today) {
    if (total <= 0) return {};
    BookChange change;
    change.files.push_back({store::grandTotalPath(dir), [&](const std::optional<QByteArray>& old) {
                                return std::optional(store::withGrandTotalAdded(old, today, total));
                            }});
    return applyChange({dir, {}}, change);
}

}  // namespace ledger
