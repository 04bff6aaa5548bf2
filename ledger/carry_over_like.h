#pragma once

#include <QString>
#include <QStringView>

namespace ledger {

// Whether a line whose head ends with this text (an item, or an account name that ends a
// transfer's head) would be taken for a carry-over line: its decoded characters, blanks at
// the end aside, end in 繰越. Every command that writes such a text refuses it, since the
// next carry-forward would rewrite the line's amount.
bool isCarryOverLike(QStringView item);

// The refusal of such a text, naming it.
QString carryOverLikeMessage(const QString& item);

}  // namespace ledger
