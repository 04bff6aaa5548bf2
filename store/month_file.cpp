#include "store/month_file.h"

#include "store/category_code.h"
#include "store/text_file.h"
#include "text/number.h"

namespace store {

bool Entry::isIncome() const {
    return category::bringsMoneyIn(text::valueOf(code));
}

double Entry::signedAmount() const {
    const double value = text::valueOf(amount);
    return isIncome() ? value : -value;
}

namespace {

// Blanks at either end, which a plain field would lose.
bool blankAtAnEnd(const QString& field) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    return !field.isEmpty() && (blank(field.front()) || blank(field.back()));
}

// A field the reader gives back as it was: quoted where it holds a comma, and left plain
// where it holds a quote (only a plain field can have read one).
void appendField(QString& out, const QString& field, bool quoted) {
    if (field.contains(u'"'))
        quoted = false;
    else if (field.contains(u','))
        quoted = true;
    if (quoted) out += u'"';
    out += field;
    if (quoted) out += u'"';
}

void appendLine(QString& out, const Entry& entry) {
    appendField(out, entry.head, true);
    out += u',';
    appendField(out, entry.code, blankAtAnEnd(entry.code));
    out += u',';
    appendField(out, entry.amount, false);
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

namespace {

QString monthStem(const DataDir& dir, const QString& account, const text::MonthKey& month) {
    return dir.path(u'G' + account + month.year + month.month);
}

}  // namespace

MonthFileName findMonthFile(const DataDir& dir, const QString& account,
                            const text::MonthKey& month) {
    const QString stem = monthStem(dir, account, month);
    const QString lower = stem + QStringLiteral(".d20");
    if (const Existence atLower = dir.fs->exists(lower); atLower != Existence::absent)
        return {lower, atLower};
    const QString upper = stem + QStringLiteral(".D20");
    if (const Existence atUpper = dir.fs->exists(upper); atUpper != Existence::absent)
        return {upper, atUpper};
    return {lower, Existence::absent};
}

QString monthFilePath(const DataDir& dir, const QString& account, const text::MonthKey& month) {
    return findMonthFile(dir, account, month).path;
}

// Read under the name the writer gives before any look-up, so that a month that is there
// costs no stat (121 fewer of a carry-forward over ten years); only a name that does not read
// is looked up, for the upper-case form and to tell a missing file from a bad one.
MonthRead readMonthFile(const DataDir& dir, const QString& account, const text::MonthKey& month) {
    const QString written = monthStem(dir, account, month) + QStringLiteral(".d20");
    if (auto bytes = dir.fs->read(written)) return {true, true, std::move(*bytes), written};
    const MonthFileName file = findMonthFile(dir, account, month);
    if (file.existence == Existence::absent) return {false, true, {}, file.path};
    auto bytes = file.existence == Existence::present ? dir.fs->read(file.path) : std::nullopt;
    if (!bytes) return {true, false, {}, file.path};
    return {true, true, std::move(*bytes), file.path};
}

}  // namespace store
