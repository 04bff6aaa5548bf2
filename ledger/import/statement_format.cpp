/*
 * Turns the bytes of a statement into text, splits that text into rows and reads single fields as
 * dates or amounts. The steps are separate functions without shared state: a row's fields come out
 * as strings, and the date and amount readers normalise a field before matching it against
 * whole-field patterns. Text that fits no pattern gives no value.
 */
#include "ledger/import/statement_format.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "text/cp932.h"

namespace ledger {

std::optional<QString> decodeStatement(const QByteArray& bytes, StatementEncoding encoding) {
    if (encoding == StatementEncoding::Cp932) return text::decodeCp932(bytes);
    // Stateless: a character cut off at the end is an error too; the BOM is dropped.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError()) return decoded;
    // With neither encoding demanded, bytes that are not valid UTF-8 are read as CP932. UTF-8 is
    // tried first because CP932 text seldom passes as valid UTF-8.
    if (encoding == StatementEncoding::Utf8) return std::nullopt;
    return text::decodeCp932(bytes);
}

namespace {

// Collects the fields of one row at a time.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : text_(text) {}

    // Usable once, since the rows are moved out. A quote opens a quoted field only while the field
    // is blank; in ab"c it is an ordinary character.
    std::vector<CsvRow> rows() {
        for (qsizetype i = 0; i < text_.size(); ++i) {
            const QChar c = text_[i];
            if (quoted_) {
                readQuoted(i);
            } else if (c == u'"' && field_.trimmed().isEmpty()) {
                quoted_ = true;
                field_.clear();
                hasField_ = true;
            } else if (c == u',') {
                endField();
                hasField_ = true;
            } else if (c == u'\r' || c == u'\n') {
                if (c == u'\r' && i + 1 < text_.size() && text_[i + 1] == u'\n') ++i;
                endRow();
                start_ = ++line_;
            } else {
                field_ += c;
            }
        }
        // Ends a last row that has no line end; after a final line end the row is empty and is
        // dropped.
        endRow();
        return std::move(rows_);
    }

private:
    // Takes the index by reference because a doubled quote uses up two characters: "a""b" reads as
    // a"b.
    void readQuoted(qsizetype& i) {
        const QChar c = text_[i];
        if (c == u'"') {
            if (i + 1 < text_.size() && text_[i + 1] == u'"') {
                field_ += u'"';
                ++i;
            } else {
                quoted_ = false;
            }
            return;
        }
        if (c == u'\n' || (c == u'\r' && (i + 1 >= text_.size() || text_[i + 1] != u'\n'))) ++line_;
        field_ += c;
    }

    void endField() {
        fields_.append(field_.trimmed());
        field_.clear();
    }

    // `endField` runs first, so `fields_` has at least one entry and `front()` is valid. A lone
    // comma gives a row of two empty fields, a blank line none.
    void endRow() {
        endField();
        if (hasField_ || !fields_.front().isEmpty()) rows_.push_back({start_, fields_});
        fields_.clear();
        hasField_ = false;
    }

    const QString& text_;
    std::vector<CsvRow> rows_;
    QStringList fields_;
    QString field_;
    bool quoted_ = false;
    bool hasField_ = false;  // a comma or a quote was seen, so an empty row still counts
    int line_ = 1;
    int start_ = 1;
};

}  // namespace

std::vector<CsvRow> parseCsv(const QString& text) {
    return CsvReader(text).rows();
}

QString plainForm(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).trimmed();
}

namespace {

// The first year of an era, by the names and letters statements give it.
std::optional<int> eraStart(const QString& era) {
    // Each value is the year before the era's year 1, so an era year is simply added: 令和7 is 2018
    // + 7 = 2025.
    if (era == u"令和" || era == u"R" || era == u"r") return 2018;
    if (era == u"平成" || era == u"H" || era == u"h") return 1988;
    if (era == u"昭和" || era == u"S" || era == u"s") return 1925;
    return std::nullopt;
}

std::optional<QDate> validDate(int year, int month, int day) {
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    return date;
}

// The latest day of that month and day not after today: this year's or an earlier one.
std::optional<QDate> latestDay(int month, int day, const QDate& today) {
    // Several years are tried because of 29 February: on 1 March 2027, 2/29 skips 2027 to 2025 as
    // invalid and gives 2024.
    for (int year = today.year(); year > today.year() - 8; --year)
        if (const auto date = validDate(year, month, day); date && *date <= today) return date;
    return std::nullopt;
}

}  // namespace

std::optional<QDate> statementDate(const QString& text, const QDate& today) {
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4}) *[/.年-] *([0-9]{1,2}) *[/.月-] *([0-9]{1,2}) *日?$"));
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    static const QRegularExpression era(QStringLiteral(
        "^(令和|平成|昭和|[RHSrhs]) *([0-9]{1,2}|元) *[/.年-] *([0-9]{1,2}) *[/.月-] *"
        "([0-9]{1,2}) *日?$"));
    static const QRegularExpression yearless(
        QStringLiteral("^([0-9]{1,2}) *[/月-] *([0-9]{1,2}) *日?$"));
    const QString plain = plainForm(text);
    QRegularExpressionMatch match = separated.match(plain);
    if (!match.hasMatch()) match = compact.match(plain);
    if (match.hasMatch())
        return validDate(match.captured(1).toInt(), match.captured(2).toInt(),
                         match.captured(3).toInt());
    if (match = era.match(plain); match.hasMatch()) {
        const int year = match.captured(2) == u"元" ? 1 : match.captured(2).toInt();
        if (year < 1) return std::nullopt;
        // The dereference relies on the pattern admitting just the names `eraStart` knows; both
        // must change together.
        return validDate(*eraStart(match.captured(1)) + year, match.captured(3).toInt(),
                         match.captured(4).toInt());
    }
    if (match = yearless.match(plain); match.hasMatch())
        return latestDay(match.captured(1).toInt(), match.captured(2).toInt(), today);
    return std::nullopt;
}

std::optional<double> statementAmount(const QString& text) {
    // A backslash is accepted as the yen sign, whose place it shares in Japanese encodings.
    static const QRegularExpression amount(QStringLiteral(
        "^([-−△▲+]?) *[¥\\\\]? *([-−△▲+]?) *([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+) *円?$"));
    QString plain = plainForm(text);
    const bool parenthesised = plain.startsWith(u'(') && plain.endsWith(u')');
    if (parenthesised) plain = plain.mid(1, plain.size() - 2).trimmed();
    const QRegularExpressionMatch match = amount.match(plain);
    if (!match.hasMatch()) return std::nullopt;
    const QString before = match.captured(1);
    const QString after = match.captured(2);
    if (!before.isEmpty() && !after.isEmpty()) return std::nullopt;
    const QString sign = before + after;
    if (parenthesised && !sign.isEmpty()) return std::nullopt;
    const double value = QString(match.captured(3)).remove(u',').toDouble();
    // ▲1,234円 gives -1234 and (500) gives -500; a sign on both sides of the yen mark, or inside
    // parentheses, has been refused above.
    return sign.isEmpty() || sign == u"+" ? (parenthesised ? -value : value) : -value;
}

}  // namespace ledger
