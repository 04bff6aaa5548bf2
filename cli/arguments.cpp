/*
 * Turns the texts typed for months and days into month keys and day numbers, and words the
 * messages for those it refuses. The parsers hand back an empty optional or a problem text instead
 * of reporting it, so the calling command chooses the exit status. Days pass through
 * isoDateAsDigits first, which leaves dayArgument only digit forms to take apart.
 */
#include "cli/arguments.h"

#include <QRegularExpression>

#include "store/category_code.h"
#include "text/month.h"
#include "text/number.h"

namespace cli {

namespace {

bool allDigits(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

}  // namespace

// The text splits after two digits: 2612 gives year 26 and month 12, while 2613 is refused since
// months run from 1 to 12.
std::optional<text::MonthKey> monthArgument(const QString& text) {
    if (text.size() != 4 || !allDigits(text)) return std::nullopt;
    const text::MonthKey month{text.left(2), text.mid(2)};
    const int value = month.month.toInt();
    if (value < 1 || value > 12) return std::nullopt;
    return month;
}

QString monthArgumentMessage(const QString& text) {
    return QStringLiteral("年月「%1」が読めません（年と月の4桁、例: 2612）").arg(text);
}

MonthPairArgument monthPairArgument(const std::string& first, const std::string& last) {
    MonthPairArgument pair;
    const QString firstText = QString::fromStdString(first);
    const QString lastText = QString::fromStdString(last);
    const auto firstMonth = monthArgument(firstText);
    const auto lastMonth = monthArgument(lastText);
    // When both texts are unreadable, only the first is reported.
    if (!firstMonth)
        pair.problem = monthArgumentMessage(firstText);
    else if (!lastMonth)
        pair.problem = monthArgumentMessage(lastText);
    else
        pair = {*firstMonth, *lastMonth, {}};
    return pair;
}

// An ISO date "2026-12-05" as YYMMDD, when its year has a two-digit form (1990 to 2089).
QString isoDateAsDigits(const QString& text) {
    static const QRegularExpression iso(QStringLiteral("^([0-9]{4})-([0-9]{2})-([0-9]{2})$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch()) return text;
    const QString year = match.captured(1).right(2);
    // 2026 shortens to 26, which reads back as 2026 and is accepted. 2126 also shortens to 26,
    // does not read back and returns unchanged; its hyphens then make dayArgument refuse it.
    if (text::calendarYear(year) != match.captured(1).toInt()) return text;
    return year + match.captured(2) + match.captured(3);
}

std::optional<DayArgument> dayArgument(const QString& typed, const QDate& today) {
    const QString text = isoDateAsDigits(typed);
    if (!allDigits(text) || (text.size() > 2 && text.size() != 4 && text.size() != 6))
        return std::nullopt;
    const text::MonthKey current = text::monthOfDate(today);
    // The fields are cut from the right: 261205 and 1205 both give month 12 and day 05, and only
    // six digits bring their own year. One or two digits are the day alone, so 5 becomes 05 in the
    // current month.
    const text::MonthKey month{text.size() == 6 ? text.left(2) : current.year,
                               text.size() >= 4 ? text.right(4).left(2) : current.month};
    const int day = text.right(2).toInt();
    if (day < 1 || day > text::daysInMonth(month.year, month.month.toInt())) return std::nullopt;
    return DayArgument{month, text::twoDigit(day)};
}

QString dayArgumentMessage(const QString& text) {
    return QStringLiteral(
               "日付「%1」が読めません（D、DD、MMDD、YYMMDD または YYYY-MM-DD、例: 261220）")
        .arg(text);
}

QString monthCaption(const text::MonthKey& month) {
    return month.year + u'年' + month.month + u'月';
}

QString transferOptionProblem(int code, bool to, bool from) {
    namespace category = store::category;
    if (to && code != category::kTransferOut)
        return QStringLiteral("--to は項目%1（振替で出す側）と使います")
            .arg(category::kTransferOut);
    if (from && code != category::kTransferIn)
        return QStringLiteral("--from は項目%1（振替で受ける側）と使います")
            .arg(category::kTransferIn);
    // Past the two tests above a given option fits its code, so this catches a transfer with no
    // option; an ordinary category without either returns empty.
    if (category::isTransfer(code) && !to && !from)
        return QStringLiteral("振替には --to または --from で相手の口座を指定してください");
    return {};
}

}  // namespace cli
