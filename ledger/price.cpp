#include "ledger/price.h"

#include "text/number.h"

namespace ledger {

namespace {

// Each "*" ends a factor; the "*" itself is collected and stops the number there.
double termValue(QStringView term) {
    double product = 1;
    QString collected;
    for (QChar c : term) {
        collected += c;
        if (c != u'*') continue;
        product *= text::valueOf(collected);
        collected.clear();
    }
    return product * text::valueOf(collected);
}

}  // namespace

double priceValue(const QString& expression) {
    double sum = 0;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= expression.size(); ++i) {
        if (i < expression.size() && expression[i] != u'+') continue;
        sum += termValue(QStringView(expression).sliced(start, i - start));
        start = i;
    }
    return sum;
}

}  // namespace ledger
