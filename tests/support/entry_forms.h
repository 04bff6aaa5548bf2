#pragma once

#include <QString>

#include "ledger/entry.h"
#include "text/month.h"

namespace support {

// The entry form as the main window fills it for a cash expense: `item` for `price` under
// category `code` on `day` of `month`.
inline ledger::EntryForm expenseForm(const text::MonthKey& month, const QString& day,
                                     const QString& item, const QString& code,
                                     const QString& price) {
    return {.year = month.year,
            .month = month.month,
            .day = day,
            .item = item,
            .code = code,
            .price = price,
            .typedPrice = std::nullopt,
            .account = 0,
            .other = -1,
            .otherName = {}};
}

// A transfer out of cash to 銀行 (account 1), or into cash from it under code 16.
inline ledger::EntryForm transferForm(const text::MonthKey& month, const QString& day,
                                      const QString& price, const QString& code = "15",
                                      const QString& item = "振替") {
    ledger::EntryForm form = expenseForm(month, day, item, code, price);
    form.other = 1;
    form.otherName = "銀行";
    return form;
}

}  // namespace support
