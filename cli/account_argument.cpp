#include "cli/account_argument.h"

#include "ledger/book.h"
#include "store/account_file.h"

namespace cli {

AccountArgument accountArgument(const store::DataDir& dir, const QString& text, AccountBox box) {
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    std::optional<QStringList> names;
    if (box == AccountBox::OtherAccount) {
        names = store::readOtherAccountNames(dir);
    } else if (const auto lines = store::readAccountNames(dir)) {
        names = QStringList{store::cashName()} + *lines;
    }
    if (!names) {
        // Cash needs no account list.
        if ((isNumber && number == 0) || text == store::cashName())
            return {0, store::cashName(), {}};
        return {-1, {}, QStringLiteral("口座名.datがありません")};
    }
    const int position = isNumber ? number : int(names->indexOf(text));
    if (position < 0 || position >= names->size() || position > ledger::kHighestAccount)
        return {-1, {}, QStringLiteral("口座「%1」がありません").arg(text)};
    return {position, names->at(position), {}};
}

}  // namespace cli
