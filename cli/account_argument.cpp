/*
 * Turns what was typed into an account: a number is taken as the position in the account box,
 * anything else is looked up there by name. Text that reads as a number is thus never matched as a
 * name.
 */
#include "cli/account_argument.h"

#include "ledger/book.h"
#include "store/account_file.h"

namespace cli {

AccountArgument accountArgument(const store::DataDir& dir, const QString& text) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    const std::optional<QStringList> names = store::readAccountBoxEntries(dir);
    if (!names) {
        // Cash needs no account list.
        if ((isNumber && number == 0) || text == store::cashName())
            return {0, store::cashName(), {}};
        return {-1, {}, QStringLiteral("口座名.datがありません")};
    }
    // An unknown name gives -1 here and fails the same test as a number out of range.
    const int position = isNumber ? number : int(names->indexOf(text));
    if (position < 0 || position >= names->size() || position > ledger::kHighestAccount)
        return {-1, {}, QStringLiteral("口座「%1」がありません").arg(text)};
    return {position, names->at(position), {}};
}

}  // namespace cli
