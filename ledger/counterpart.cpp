/*
 * Works out the entry the other account should hold for a transfer, then searches that account's
 * month file for it from the end. The given head is split into item and account name, and the
 * expected entry is built from the mirror code, the item and this account's name. An empty result
 * with a good status means there is nothing to find; a failed status means a file could not be
 * read, and callers have to tell the two apart.
 */
#include "ledger/counterpart.h"

#include "store/account_file.h"
#include "store/category_code.h"
#include "store/entry_reader.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "text/number.h"

namespace ledger {

namespace category = store::category;

namespace {

// The other account's number: the first line of the account list equal to the name, else
// cash.
int otherAccount(const QStringList& names, const QString& name) {
    const qsizetype at = names.indexOf(name);
    // Cash is 0 and listed accounts count from 1, so the name on the first line, index 0, gives 1.
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

bool isMirror(const store::Entry& line, const store::Entry& mirror) {
    // The first two characters of the head are left out of the comparison, and amounts are
    // compared as numbers, so a different spelling of the same value still matches.
    return line.code == mirror.code && line.head.mid(2) == mirror.head.mid(2) &&
           text::valueOf(line.amount) == text::valueOf(mirror.amount);
}

store::Status unreadable(const QString& path) {
    return store::Status::failure(store::unreadableMessage(path));
}

}  // namespace

CounterpartSearch findCounterpart(const store::DataDir& dir, int account,
                                  const text::MonthKey& month, const store::Entry& entry) {
    const int code = entry.code.toInt();
    const auto head = category::splitTransferHead(code, entry.head);
    if (!head) return {};
    const auto names = store::readAccountNames(dir);
    if (!names) return {{}, unreadable(store::accountFilePath(dir))};
    const auto ownName = store::accountName(*names, account);
    if (!ownName) return {};
    const int mirror = category::mirror(code);
    const store::Entry expected{category::transferHead(mirror, head->item, *ownName),
                                QString::number(mirror), entry.amount};

    const QString other = store::accountCode(otherAccount(*names, head->otherAccount));
    const store::MonthRead read = store::readMonthFile(dir, other, month);
    if (!read.exists) return {};
    if (!read.readable) return {{}, unreadable(read.path)};
    const std::vector<QByteArrayView> lines = store::byteLineViews(read.bytes);
    const int count = static_cast<int>(lines.size());
    for (int h = count; h >= 1; --h) {
        const std::vector<store::Entry> entries = store::decodedEntries(lines[size_t(h - 1)]);
        if (!entries.empty() && isMirror(entries.front(), expected))
            return {Counterpart{other, read.path, h, count}, {}};
    }
    return {};
}

}  // namespace ledger
