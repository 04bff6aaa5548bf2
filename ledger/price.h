#pragma once

#include <QString>
#include <QStringList>

namespace ledger {

// A price expression as the user typed it: a sum of terms, each a product of values of texts
// ("100*3+200" is 500), full-width digits and signs read as their ASCII twins. Every term
// counts, however many there are.
struct PriceReading {
    double value = 0;
    QStringList unread;           // what the evaluation passed over, as typed ("1,500": ",500")
    bool everyFactorRead = true;  // false when a factor holds nothing ("", "100*")
};
PriceReading readPrice(const QString& typed);

// Names the unread parts: 値段の「,500」は読めませんでした; empty when all was read.
QString unreadMessage(const PriceReading& reading);

// A price that reads 0 only because nothing usable was typed ("¥1,500", "100*", "") would
// book 0 yen unseen; a typed zero ("0", "0*5") is a price like any other.
bool readsAsZeroByMistake(const PriceReading& reading);
QString zeroPriceMessage(const QString& typed);
// A price whose value no number holds ("1e308*10").
QString tooLargePriceMessage(const QString& typed);

}  // namespace ledger
