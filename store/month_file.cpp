#include "store/month_file.h"

#include "text/number.h"

namespace store {

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

// Reads fields in order; `atRecordStart` skips empty lines between records.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    bool atEnd(bool atRecordStart) {
        skipBlanks(atRecordStart);
        return pos_ >= text_.size();
    }

    QString next() {
        skipBlanks(false);
        if (pos_ < text_.size() && text_[pos_] == u'"') return quoted();
        return plain();
    }

private:
    void skipBlanks(bool lineEndsToo) {
        while (pos_ < text_.size() &&
               (isBlank(text_[pos_]) || (lineEndsToo && isLineEnd(text_[pos_]))))
            ++pos_;
    }

    QString quoted() {
        const qsizetype start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u'"') ++pos_;
        const QString field = text_.mid(start, pos_ - start);
        if (pos_ < text_.size()) ++pos_;
        // What stands between the closing quote and the delimiter belongs to no field.
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
        consumeDelimiter();
        return field;
    }

    QString plain() {
        const qsizetype start = pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
        qsizetype end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        consumeDelimiter();
        return text_.mid(start, end - start);
    }

    void consumeDelimiter() {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;
    }

    const QString& text_;
    qsizetype pos_ = 0;
};

}  // namespace

bool Entry::isIncome() const {
    const double value = text::valueOf(code);
    return value == 1 || value == 16;
}

double Entry::signedAmount() const {
    const double value = text::valueOf(amount);
    return isIncome() ? value : -value;
}

std::vector<Entry> parseEntries(const QString& text) {
    std::vector<Entry> entries;
    FieldReader reader(text);
    while (!reader.atEnd(true)) {
        Entry entry;
        entry.head = reader.next();
        if (!reader.atEnd(false)) entry.code = reader.next();
        if (!reader.atEnd(false)) entry.amount = reader.next();
        entries.push_back(std::move(entry));
    }
    return entries;
}

QStringList splitFields(const QString& text) {
    QStringList fields;
    FieldReader reader(text);
    while (!reader.atEnd(true)) fields.append(reader.next());
    return fields;
}

namespace {

void appendLine(QString& out, const Entry& entry) {
    out += u'"';
    out += entry.head;
    out += QStringLiteral("\",");
    out += entry.code;
    out += u',';
    out += entry.amount;
    out += QStringLiteral("\r\n");
}

}  // namespace

QString entryLine(const Entry& entry) {
    QString line;
    appendLine(line, entry);
    return line;
}

QString entryLines(const std::vector<Entry>& entries) {
    QString out;
    out.reserve(static_cast<qsizetype>(entries.size()) * 32);
    for (const Entry& entry : entries) appendLine(out, entry);
    return out;
}

Entry carryOverEntry(const QString& month, double balance) {
    return {month + QStringLiteral("01繰越"), QStringLiteral("1"), text::numberToText(balance)};
}

double closingBalance(const std::vector<Entry>& entries) {
    double balance = 0;
    for (const Entry& entry : entries) balance += entry.signedAmount();
    return balance;
}

QString monthFilePath(const DataDir& dir, const QString& account, const text::MonthKey& month) {
    const QString stem = dir.path(u'G' + account + month.year + month.month);
    const QString lower = stem + QStringLiteral(".d20");
    if (dir.fs->exists(lower) != Existence::absent) return lower;
    const QString upper = stem + QStringLiteral(".D20");
    return dir.fs->exists(upper) != Existence::absent ? upper : lower;
}

MonthRead readMonthFile(const DataDir& dir, const QString& account, const text::MonthKey& month) {
    const QString path = monthFilePath(dir, account, month);
    const Existence existence = dir.fs->exists(path);
    if (existence == Existence::absent) return {};
    if (existence == Existence::unknown) return {true, false, {}};
    const auto content = readText(*dir.fs, path);
    if (!content) return {true, false, {}};
    return {true, true, *content};
}

}  // namespace store
