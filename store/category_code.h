#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace store::category {

// What a category code (the line of the category in "menuna.dat") means to the book.
inline constexpr int kIncome = 1;
inline constexpr int kTransferOut = 15;  // to another account
inline constexpr int kTransferIn = 16;   // from another account
inline constexpr int kCount = 16;

// Income and a transfer in bring money into an account; every other code takes it out. A code
// read from a file is a number by the value of its text, so it may be any value.
constexpr bool bringsMoneyIn(double code) {
    return code == kIncome || code == kTransferIn;
}
constexpr bool isTransfer(double code) {
    return code == kTransferOut || code == kTransferIn;
}
// The kinds of spending: every code between income and the transfers.
constexpr bool isSpending(int code) {
    return code > kIncome && code < kTransferOut;
}

// A code text names a transfer only when written as the code is ("15", "16").
bool isTransferText(const QString& code);

// The code of a transfer's other half.
constexpr int mirror(int code) {
    return code == kTransferOut ? kTransferIn : kTransferOut;
}

// A transfer's head holds item, separator and the other account's name: "振替>銀行".
constexpr QChar separator(int code) {
    return code == kTransferOut ? u'>' : u'<';
}

QString transferHead(int code, const QString& item, const QString& otherAccount);

// A transfer's head text split at the code's separator: what stands before it (the item) and
// the other account's name; nothing when the text holds that separator nowhere.
struct TransferHead {
    QString item;
    QString otherAccount;
};
std::optional<TransferHead> splitTransferHead(int code, const QString& text);

// The item of a head text with any transfer's "<name" or ">name" cut off.
QString itemWithoutOtherAccount(const QString& text);

}  // namespace store::category
