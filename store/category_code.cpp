/*
 * Builds and splits transfer heads around the separator of their code; splitting undoes joining
 * only while the item itself holds no such separator.
 */
#include "store/category_code.h"

namespace store::category {

bool isTransferText(const QString& code) {
    return code == QString::number(kTransferOut) || code == QString::number(kTransferIn);
}

QString transferHead(int code, const QString& item, const QString& otherAccount) {
    return item + separator(code) + otherAccount;
}

std::optional<TransferHead> splitTransferHead(int code, const QString& text) {
    const qsizetype at = text.indexOf(separator(code));
    if (at < 0) return std::nullopt;
    return TransferHead{text.left(at), text.mid(at + 1)};
}

QString itemWithoutOtherAccount(const QString& text) {
    // The '>' is tried first, so "a<b>c" gives "a<b", not "a".
    for (int code : {kTransferOut, kTransferIn}) {
        if (const auto head = splitTransferHead(code, text)) return head->item;
    }
    return text;
}

}  // namespace store::category
