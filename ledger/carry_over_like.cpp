/*
 * Trailing blanks are skipped from the end, then a suffix test decides.
 */
#include "ledger/carry_over_like.h"

namespace ledger {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\u3000';
}

}  // namespace

bool isCarryOverLike(QStringView item) {
    // Stops at 0 for an empty or all-blank text, which then does not match.
    qsizetype end = item.size();
    while (end > 0 && isBlank(item[end - 1])) --end;
    return item.first(end).endsWith(u"繰越");
}

QString carryOverLikeMessage(const QString& item) {
    return QStringLiteral(
               "「%1」は「繰越」で終わるため繰越の行と見分けられません。"
               "別の名前にしてください")
        .arg(item.trimmed());
}

}  // namespace ledger
