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
    if (encoding == StatementEncoding::Utf8) return std::nullopt;
    return text::decodeCp932(bytes);
}

namespace {

// Collects the fields of one row at a time.
class CsvReader {
public:
    explicit CsvReader(const QString& text) : text_(text) {}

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
        endRow();
        return std::move(rows_);
    }

private:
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

// Full-width digits, signs and separators in their plain forms (￥ becomes ¥, － becomes -).
QString plainForm(const QString& text) {
    return text.normalized(QString::NormalizationForm_KC).trimmed();
}

}  // namespace

std::vector<CsvRow> parseCsv(const QString& text) {
    return CsvReader(text).rows();
}

std::optional<QDate> statementDate(const QString& text) {
    static const QRegularExpression separated(
        QStringLiteral("^([0-9]{4}) *[/.年-] *([0-9]{1,2}) *[/.月-] *([0-9]{1,2}) *日?$"));
    static const QRegularExpression compact(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    const QString plain = plainForm(text);
    QRegularExpressionMatch match = separated.match(plain);
    if (!match.hasMatch()) match = compact.match(plain);
    if (!match.hasMatch()) return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<double> statementAmount(const QString& text) {
    static const QRegularExpression amount(QStringLiteral(
        "^([-−△▲+]?) *[¥\\\\]? *([-−△▲+]?) *([0-9]{1,3}(?:,[0-9]{3})+|[0-9]+) *円?$"));
    const QRegularExpressionMatch match = amount.match(plainForm(text));
    if (!match.hasMatch()) return std::nullopt;
    const QString before = match.captured(1);
    const QString after = match.captured(2);
    if (!before.isEmpty() && !after.isEmpty()) return std::nullopt;
    const QString sign = before + after;
    const double value = QString(match.captured(3)).remove(u',').toDouble();
    return sign.isEmpty() || sign == u"+" ? value : -value;
}

}  // namespace ledger
