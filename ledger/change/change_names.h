#pragma once

#include <QString>

#include "ledger/entry.h"

namespace ledger {

// The names the undo message gives each kind of change, in the user's words: taking back
// says the name followed by 「を取り消しました」.

// 「12/20 パン 380 の登録」
QString registrationName(const EntryForm& form);
// 「12/20 パン 380 の削除」, from the row of the month as the grid showed it.
QString deletionName(const text::MonthKey& month, const QStringList& cells);
// 「現金の12月の日付ソート」
QString sortName(const QString& accountName, const text::MonthKey& month);
// 「品目 パン の移動」 and the like, for the item commands.
QString itemMoveName(const QString& item);
QString itemAdditionName(const QString& item);
QString itemRemovalName(const QString& item);
// An editor's save, by the editor's title: 「口座名変更の登録」.
QString editorSaveName(const QString& title);
// 「合計 52000 の登録」
QString grandTotalName(double total);
QString carryOverRepairName();
// 「定期の記入 3 件」
QString recurringBookingName(int count);
// 「銀行の残高調整」
QString adjustmentName(const QString& accountName);

}  // namespace ledger
