#include "ledger/counterpart.h"

#include "store/account_file.h"
#include "store/month_file.h"
#include "store/text_file.h"

namespace ledger {

namespace {

QString cell(const QStringList& cells, int column) {
    return column < cells.size() ? cells[column] : QString();
}

// The other account's number: the first line of the account list equal to the name, else
// cash.
std::optional<int> otherAccount(const store::DataDir& dir, const QString& name) {
    const auto names = store::readAccountNames(dir);
    if (!names) return std::nullopt;
    const qsizetype at = names->indexOf(name);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

}  // namespace

CounterpartSearch findCounterpart(const store::DataDir& dir, const DeleteRequest& request) {
    const bool out = cell(request.cells, 2) == u"15";
    const QChar separator = out ? u'>' : u'<';
    const QString otherCode = out ? QStringLiteral("16") : QStringLiteral("15");
    const QString amount = cell(request.cells, out ? 1 : 3);
    const QString dayAndItem = cell(request.cells, 0);
    const qsizetype at = dayAndItem.indexOf(separator);
    if (at < 0) return {};
    const QString head = dayAndItem.left(at);
    const auto number = otherAccount(dir, dayAndItem.mid(at + 1));
    if (!number) {
        return {{}, store::Status::failure(store::unreadableMessage(store::accountFilePath(dir)))};
    }
    const QString account = store::accountCode(*number);
    const store::MonthRead read = store::readMonthFile(dir, account, request.month);
    if (!read.exists) return {};
    if (!read.readable) {
        return {{},
                store::Status::failure(
                    store::unreadableMessage(store::monthFilePath(dir, account, request.month)))};
    }
    const QStringList lines = store::splitLines(read.content);
    for (qsizetype h = lines.size(); h >= 1; --h) {
        const QString& l = lines[h - 1];
        if (l.contains(otherCode) && l.contains(amount) && l.contains(head) &&
            l.contains(request.accountName))
            return {Counterpart{account, static_cast<int>(h), static_cast<int>(lines.size())}, {}};
    }
    return {};
}

}  // namespace ledger
