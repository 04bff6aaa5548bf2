/*
 * Converts between the typed cells of a recurring entry and the entry itself. checkRecurring hands
 * one entry through a series of checks; each fills its own fields and returns a problem text,
 * empty when its cells are fine, and the first problem in that order is reported. recurringForm
 * goes the other way, with the same account and category lists.
 */
#include "ledger/recurring/recurring_form.h"

#include "ledger/book.h"
#include "ledger/category_lookup.h"
#include "ledger/month_range.h"
#include "ledger/price.h"
#include "store/account_file.h"
#include "store/category_code.h"
#include "store/category_file.h"
#include "text/cp932.h"
#include "text/number.h"
#include "text/width_fold.h"

namespace ledger {

namespace category = store::category;

namespace {

// The account a cell names among "現金" and the account list's lines; -1 when none.
int accountNumber(const QStringList& boxEntries, const QString& cell) {
    // A cell that is a number is taken as a position and not looked up as a name. With 現金 and 銀行
    // in the list, both 1 and 銀行 give 1, while 2 gives -1.
    bool isNumber = false;
    const int number = cell.toInt(&isNumber);
    const int position = isNumber ? number : int(boxEntries.indexOf(cell));
    return position >= 0 && position < boxEntries.size() && position <= kHighestAccount ? position
                                                                                        : -1;
}

// A name shows where it finds its own position again, a number otherwise.
QString shown(const QStringList& names, int position, int numberShown) {
    if (position >= 0 && position < names.size()) {
        const QString& name = names[position];
        bool isNumber = false;
        name.toInt(&isNumber);
        // Of two equal names indexOf finds only the first, and a name made of digits would be read
        // as a position, so these fall through to the number. It is passed separately because
        // category codes start at 1 and positions at 0.
        if (!name.isEmpty() && !isNumber && names.indexOf(name) == position) return name;
    }
    return QString::number(numberShown);
}

// Gives a character that keeps the item from being stored in its line, or an empty text when there
// is none. Quotes and line ends are looked for first.
QString lineBreaker(const QString& item) {
    for (QChar c : item)
        if (c == u'"' || c == u'\r' || c == u'\n') return c;
    return text::firstUnencodable(item);
}

std::optional<text::MonthKey> monthCell(const QString& cell) {
    const QString folded = text::foldWidth(cell.trimmed());
    // Measured after trimming and folding, so full-width ２６１２ passes as year 26 and month 12,
    // while 261 does not.
    if (folded.size() != 4) return std::nullopt;
    const text::MonthKey month{folded.left(2), folded.mid(2)};
    if (!checkMonth(month)) return std::nullopt;
    return month;
}

QString monthProblem(const QString& cell) {
    return QStringLiteral("年月「%1」が読めません（YYMM、例: 2612）").arg(cell);
}

struct Checked {
    store::RecurringEntry entry;
    QString problem;
};

QString checkDay(const RecurringForm& form, store::RecurringEntry& entry) {
    bool ok = false;
    entry.day = text::foldWidth(form.day.trimmed()).toInt(&ok);
    // 31 is accepted whatever the months are, since dueBookings shortens it to each month's
    // length.
    if (!ok || entry.day < 1 || entry.day > 31)
        return QStringLiteral("日「%1」は1から31の数にしてください").arg(form.day);
    return {};
}

QString checkCategory(const store::DataDir& dir, const RecurringForm& form,
                      store::RecurringEntry& entry) {
    const auto lines = store::readCategoryLines(dir);
    const CategoryLookup lookup =
        lookUpCategory(text::foldWidth(form.category.trimmed()),
                       lines ? std::optional(store::categoryNames(*lines)) : std::nullopt);
    entry.code = lookup.code;
    return lookup.problem;
}

QString checkItem(const RecurringForm& form, store::RecurringEntry& entry) {
    entry.item = form.item;
    if (entry.item.isEmpty()) return QStringLiteral("品目がありません");
    if (const QString c = lineBreaker(entry.item); !c.isEmpty()) return text::unencodableMessage(c);
    return {};
}

QString checkPrice(const RecurringForm& form, store::RecurringEntry& entry) {
    if (form.price.trimmed().isEmpty()) return QStringLiteral("値段がありません");
    const PriceReading price = readPrice(form.price);
    if (const QString unread = unreadMessage(price); !unread.isEmpty()) return unread;
    if (readsAsZeroByMistake(price)) return zeroPriceMessage(form.price);
    entry.amount = price.value;
    return {};
}

QString checkAccounts(const store::DataDir& dir, const RecurringForm& form,
                      store::RecurringEntry& entry) {
    // Without an account list, cash is the only account that can be named.
    const QStringList boxEntries =
        store::readAccountBoxEntries(dir).value_or(QStringList{store::cashName()});
    const QString accountCell =
        form.account.trimmed().isEmpty() ? store::cashName() : text::foldWidth(form.account);
    entry.account = accountNumber(boxEntries, accountCell);
    if (entry.account < 0) return QStringLiteral("口座「%1」がありません").arg(form.account);
    const QString otherCell = text::foldWidth(form.other.trimmed());
    if (!category::isTransfer(entry.code)) {
        if (!otherCell.isEmpty())
            return QStringLiteral("相手の口座は振替（項目%1、%2）にだけ指定します")
                .arg(category::kTransferOut)
                .arg(category::kTransferIn);
        return {};
    }
    if (otherCell.isEmpty()) return QStringLiteral("振替には相手の口座を指定してください");
    const int other = accountNumber(boxEntries, otherCell);
    // A blank line of the account list keeps its position, so its number would otherwise pass as
    // an account.
    if (other < 0 || boxEntries[other].isEmpty())
        return QStringLiteral("口座「%1」がありません").arg(form.other);
    // Compares positions, so 1 and 銀行 typed for the same account are caught too.
    if (other == entry.account) return QStringLiteral("同じ口座の間では振替できません");
    entry.other = other;
    return {};
}

QString checkMonths(const RecurringForm& form, const text::MonthKey& today,
                    store::RecurringEntry& entry) {
    if (form.first.trimmed().isEmpty()) {
        entry.first = today;
    } else if (const auto first = monthCell(form.first)) {
        entry.first = *first;
    } else {
        return monthProblem(form.first);
    }
    if (form.last.trimmed().isEmpty()) return {};
    entry.last = monthCell(form.last);
    if (!entry.last) return monthProblem(form.last);
    // Equal months pass and give an entry of one month. calendarMonth orders 9912 before 0001,
    // which comparing the two-digit texts would not.
    if (text::calendarMonth(*entry.last) < text::calendarMonth(entry.first))
        return QStringLiteral("最後の月が最初の月より前です");
    return {};
}

}  // namespace

RecurringCheck checkRecurring(const store::DataDir& dir, const RecurringForm& form,
                              const text::MonthKey& today) {
    store::RecurringEntry entry;
    // The braced list runs every check, from left to right, before the loop looks at a result.
    // checkAccounts relies on this order, as it needs the code set by checkCategory to tell
    // whether another account is required.
    for (const QString& problem :
         {checkDay(form, entry), checkCategory(dir, form, entry), checkItem(form, entry),
          checkPrice(form, entry), checkAccounts(dir, form, entry),
          checkMonths(form, today, entry)})
        if (!problem.isEmpty()) return {std::nullopt, problem};
    // The booked month has no cell and stays empty; a caller that replaces a stored entry has to
    // carry it over.
    return {entry, {}};
}

RecurringForm recurringForm(const store::DataDir& dir, const store::RecurringEntry& entry) {
    const QStringList boxEntries =
        store::readAccountBoxEntries(dir).value_or(QStringList{store::cashName()});
    const auto lines = store::readCategoryLines(dir);
    const QStringList categories = lines ? store::categoryNames(*lines) : QStringList();
    return {QString::number(entry.day),
            shown(categories, entry.code - 1, entry.code),
            entry.item,
            text::plainNumber(entry.amount),
            shown(boxEntries, entry.account, entry.account),
            entry.other ? shown(boxEntries, *entry.other, *entry.other) : QString(),
            entry.first.key(),
            entry.last ? entry.last->key() : QString()};
}

}  // namespace ledger
