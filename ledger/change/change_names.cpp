/*
 * Builds the Japanese phrases that name a change for the undo message. Registrations and deletions
 * share one pattern in entryName, so both read alike; the other names put their item, account,
 * title, total or count into a fixed phrase.
 */
#include "ledger/change/change_names.h"

#include "text/number.h"

namespace ledger {

namespace {

// A month or day as the user writes it: "01" is 1.
QString shortNumber(const QString& digits) {
    return QString::number(int(text::valueOf(digits)));
}

QString entryName(const QString& month, const QString& day, const QString& item,
                  const QString& amount, const QString& what) {
    // One arg call fills all the places in a single pass, so an item that itself contains "%1"
    // stays as typed.
    return QStringLiteral("%1/%2 %3 %4 の%5")
        .arg(shortNumber(month), shortNumber(day), item, amount.trimmed(), what);
}

}  // namespace

QString registrationName(const EntryForm& form) {
    return entryName(form.month, form.day, form.item, form.price, QStringLiteral("登録"));
}

// The first cell holds two digits of the day and then the item: "20パン" with "380" in the second
// cell and month "12" gives 12/20 パン 380. A blank second cell hands over to the fourth for the
// amount, and value() yields an empty string where the row is too short.
QString deletionName(const text::MonthKey& month, const QStringList& cells) {
    const QString head = cells.value(0);
    const QString expense = cells.value(1).trimmed();
    return entryName(month.month, head.left(2), head.mid(2),
                     expense.isEmpty() ? cells.value(3) : expense, QStringLiteral("削除"));
}

QString sortName(const QString& accountName, const text::MonthKey& month) {
    return QStringLiteral("%1の%2月の日付ソート").arg(accountName, shortNumber(month.month));
}

QString itemMoveName(const QString& item) {
    return QStringLiteral("品目 %1 の移動").arg(item);
}

QString itemAdditionName(const QString& item) {
    return QStringLiteral("品目 %1 の追加").arg(item);
}

QString itemRemovalName(const QString& item) {
    return QStringLiteral("品目 %1 の削除").arg(item);
}

QString editorSaveName(const QString& title) {
    return title + QStringLiteral("の登録");
}

QString grandTotalName(double total) {
    return QStringLiteral("合計 %1 の登録").arg(text::plainNumber(total));
}

QString carryOverRepairName() {
    return QStringLiteral("繰越の修復");
}

QString recurringBookingName(int count) {
    return QStringLiteral("定期の記入 %1 件").arg(count);
}

QString adjustmentName(const QString& accountName) {
    return accountName + QStringLiteral("の残高調整");
}

}  // namespace ledger
