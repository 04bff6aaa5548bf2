/*
 * Turns the file of monthly entries into RecurringEntry values and back into text. readRecurring
 * takes the lines one by one through parseLine, which splits, converts and finally checks the
 * ranges with usable. One bad line fails the whole read and gives no entries, so a caller is not
 * handed a list with a gap in it. recurringLines writes the same nine fields in the same order, so
 * a change to one side needs the other changed too.
 */
#include "store/recurring_file.h"

#include <cmath>

#include "store/account_file.h"
#include "store/category_code.h"
#include "store/fields.h"
#include "store/text_file.h"
#include "text/number.h"

namespace store {

namespace {

constexpr int kFields = 9;
// Account numbers as the book uses them, two digits in file names.
constexpr int kHighestAccount = 32;

std::optional<int> wholeNumber(const QString& field) {
    bool ok = false;
    const int value = field.toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Takes yymm: "2612" gives year "26" and month "12", while "2613" and "612" are refused.
std::optional<text::MonthKey> monthField(const QString& field) {
    if (field.size() != 4 || !wholeNumber(field)) return std::nullopt;
    const text::MonthKey month{field.left(2), field.mid(2)};
    const int number = month.month.toInt();
    if (number < 1 || number > 12) return std::nullopt;
    return month;
}

// An empty field is nothing; any other must read.
template <typename Read>
bool optionalField(const QString& field, Read read, decltype(read(field))& into) {
    if (field.isEmpty()) return true;
    into = read(field);
    return into.has_value();
}

// What the booking relies on: a day of a month, a category code, an account number, an item
// that a month file can hold and an amount that is a number.
bool usable(const RecurringEntry& e) {
    const auto isAccount = [](int n) { return n >= 0 && n <= kHighestAccount; };
    return e.day >= 1 && e.day <= 31 && e.code >= 1 && e.code <= category::kCount &&
           isAccount(e.account) && (!e.other || isAccount(*e.other)) && std::isfinite(e.amount) &&
           !e.item.contains(u'"');
}

std::optional<RecurringEntry> parseLine(const QString& line) {
    QStringList fields;
    FieldReader reader(line);
    while (!reader.atEnd(false)) fields.append(reader.nextView().toString());
    // The reader gives no field after a last comma.
    if (line.endsWith(u',')) fields.append(QString());
    // An entry not booked yet ends in a comma, as in 25,5,"家賃",80000,00,,2612,, where the reader
    // gives eight fields and the empty one added above makes nine.
    if (fields.size() != kFields) return std::nullopt;
    RecurringEntry entry;
    const auto day = wholeNumber(fields[0]);
    const auto code = wholeNumber(fields[1]);
    bool amountRead = false;
    entry.amount = fields[3].toDouble(&amountRead);
    const auto account = wholeNumber(fields[4]);
    const auto first = monthField(fields[6]);
    if (!day || !code || !amountRead || !account || !first) return std::nullopt;
    entry.day = *day;
    entry.code = *code;
    entry.item = fields[2];
    entry.account = *account;
    entry.first = *first;
    // The order matters: usable looks at the other account, so that has to be read before it.
    if (!optionalField(fields[5], wholeNumber, entry.other) ||
        !optionalField(fields[7], monthField, entry.last) ||
        !optionalField(fields[8], monthField, entry.booked) || !usable(entry))
        return std::nullopt;
    return entry;
}

// No month becomes an empty field, which optionalField reads back as no month.
QString monthText(const std::optional<text::MonthKey>& month) {
    return month ? month->key() : QString();
}

}  // namespace

QString recurringFilePath(const DataDir& dir) {
    return dir.path(QStringLiteral("定期.dat"));
}

RecurringRead readRecurring(const DataDir& dir) {
    const QString path = recurringFilePath(dir);
    // A missing file simply means no entries, but one that cannot be examined is a failure, so
    // that it does not pass for an empty list.
    switch (dir.fs->exists(path)) {
        case Existence::absent:
            return {};
        case Existence::unknown:
            return {Status::failure(unreadableMessage(path)), {}};
        case Existence::present:
            break;
    }
    const auto lines = readLines(*dir.fs, path);
    if (!lines) return {Status::failure(unreadableMessage(path)), {}};
    RecurringRead read;
    for (int n = 0; n < lines->size(); ++n) {
        // Blank lines are skipped but still counted, so the number in the message below is the
        // line's place in the file, starting from 1.
        if ((*lines)[n].trimmed().isEmpty()) continue;
        const auto entry = parseLine((*lines)[n]);
        if (!entry)
            return {Status::failure(QStringLiteral("定期.datの%1行目が読めません").arg(n + 1)), {}};
        read.entries.push_back(*entry);
    }
    return read;
}

QString recurringLines(const std::vector<RecurringEntry>& entries) {
    QString text;
    for (const RecurringEntry& e : entries) {
        // The item is quoted so that a comma in it does not split the field; usable refuses a
        // double quote inside it, which would end the field early.
        const QStringList fields{
            QString::number(e.day), QString::number(e.code),
            u'"' + e.item + u'"',   text::plainNumber(e.amount),
            accountCode(e.account), e.other ? accountCode(*e.other) : QString(),
            e.first.key(),          monthText(e.last),
            monthText(e.booked)};
        text += fields.join(u',') + QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace store
