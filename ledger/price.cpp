#include "ledger/price.h"

#include "text/number.h"
#include "text/width_fold.h"

namespace ledger {

namespace {

// The evaluation over the folded text; positions are those of the typed text, since folding
// keeps every character in its place.
class PriceEvaluation {
public:
    PriceEvaluation(const QString& typed, const QString& folded) : typed_(typed), folded_(folded) {}

    // Each "+" starts a new term and stays at its front.
    PriceReading run() {
        if (folded_.isEmpty()) reading_.everyFactorRead = false;
        qsizetype start = 0;
        for (qsizetype i = 1; i <= folded_.size(); ++i) {
            if (i < folded_.size() && folded_[i] != u'+') continue;
            reading_.value += term(start, i);
            start = i;
        }
        return reading_;
    }

private:
    // Each "*" ends a factor; the "*" itself is collected and stops the number there.
    double term(qsizetype from, qsizetype to) {
        double product = 1;
        qsizetype start = from;
        for (qsizetype i = from; i < to; ++i) {
            if (folded_[i] != u'*') continue;
            product *= factor(from, start, i + 1);
            start = i + 1;
        }
        return product * factor(from, start, to);
    }

    double factor(qsizetype termStart, qsizetype from, qsizetype to) {
        const QStringView collected = QStringView(folded_).sliced(from, to - from);
        const qsizetype read = text::numberLength(collected);
        qsizetype restFrom = from + read;
        qsizetype restTo = to;
        if (restTo > restFrom && folded_[restTo - 1] == u'*') --restTo;
        // A "+" that only starts its term ("100++5", "100+") is no text left unread.
        if (read == 0 && from == termStart && restTo > restFrom && folded_[restFrom] == u'+')
            ++restFrom;
        const QString rest = typed_.sliced(restFrom, restTo - restFrom).trimmed();
        if (!rest.isEmpty())
            reading_.unread.append(rest);
        else if (read == 0)
            reading_.everyFactorRead = false;
        return text::valueOf(collected);
    }

    const QString& typed_;
    const QString& folded_;
    PriceReading reading_;
};

}  // namespace

PriceReading readPrice(const QString& typed) {
    const QString folded = text::foldWidth(typed);
    return PriceEvaluation(typed, folded).run();
}

QString unreadMessage(const PriceReading& reading) {
    if (reading.unread.isEmpty()) return {};
    QString named;
    for (const QString& part : reading.unread) named += u'「' + part + u'」';
    return QStringLiteral("値段の%1は読めませんでした").arg(named);
}

bool readsAsZeroByMistake(const PriceReading& reading) {
    return reading.value == 0 && (!reading.unread.isEmpty() || !reading.everyFactorRead);
}

QString zeroPriceMessage(const QString& typed) {
    return QStringLiteral("値段「%1」は読めないため、登録しませんでした").arg(typed);
}

QString tooLargePriceMessage(const QString& typed) {
    return QStringLiteral("値段「%1」は大きすぎるため、登録しませんでした").arg(typed);
}

}  // namespace ledger
