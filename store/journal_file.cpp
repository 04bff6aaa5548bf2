/*
 * Writes a journal as marked records and reads it back strictly. journalBytes puts out the header,
 * the current month, the tag if there is one, the carries, the files and an end mark; parseJournal
 * takes the same marks through JournalReader, which moves one position along the bytes. A
 * malformed field sets a flag that the parser checks before it goes on. Bytes that are cut short
 * or go on after the end mark give nothing, not a partial journal.
 */
#include "store/journal_file.h"

namespace store {

namespace {

constexpr char kHeader[] = "MOZURA JOURNAL 1\n";
constexpr char kEnd[] = "E\n";

void putField(QByteArray& out, const QByteArray& field) {
    // The size counts bytes, so a field may itself hold colons or LF: "a:b" becomes "3:a:b" and
    // LF.
    out += QByteArray::number(field.size()) + ':' + field + '\n';
}

void putAbsentField(QByteArray& out) {
    // The dash keeps a missing file apart from an empty one, which is written as "0:" and LF.
    out += "-\n";
}

class JournalReader {
public:
    // The reader keeps a reference, so the array must outlive it.
    explicit JournalReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool take(const char* literal) {
        const QByteArray expected(literal);
        // Near the end mid returns fewer bytes, so the comparison fails and the position stays
        // where it was.
        if (bytes_.mid(pos_, expected.size()) != expected) return false;
        pos_ += expected.size();
        return true;
    }
    // A missing field reads as nothing; a malformed one fails the reader.
    std::optional<QByteArray> field() {
        if (take("-\n")) return std::nullopt;
        const qsizetype colon = bytes_.indexOf(':', pos_);
        // The length exactly as written: decimal digits and nothing else.
        const QByteArray length = colon < 0 ? QByteArray() : bytes_.mid(pos_, colon - pos_);
        bool ok = false;
        const qsizetype size = length.toLongLong(&ok);
        // Turning the number back into text refuses a form such as "03". The closing LF must lie
        // within the bytes: with the colon at 1 and a size of 3 it is at 5, and reading goes on at
        // 6.
        if (!ok || size < 0 || QByteArray::number(size) != length ||
            colon + 1 + size >= bytes_.size() || bytes_[colon + 1 + size] != '\n') {
            failed_ = true;
            return std::nullopt;
        }
        pos_ = colon + 2 + size;
        return bytes_.mid(colon + 1, size);
    }
    // Present and UTF-8 only, so that what is read is what was written.
    QString text() {
        const auto bytes = field();
        const QString text = QString::fromUtf8(bytes.value_or(QByteArray()));
        // fromUtf8 replaces invalid bytes, which shows when the text is turned back. A missing
        // field, which field() allows, is a failure here.
        if (!bytes || text.toUtf8() != *bytes) failed_ = true;
        return text;
    }
    text::MonthKey month() {
        const QString year = text();
        return {year, text()};
    }
    bool failed() const { return failed_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    const QByteArray& bytes_;
    qsizetype pos_ = 0;
    bool failed_ = false;
};

}  // namespace

QString journalPath(const DataDir& dir) {
    return dir.path(QStringLiteral("mozura.jnl"));
}

QByteArray journalBytes(const Journal& journal) {
    QByteArray out(kHeader);
    out += "C\n";
    putField(out, journal.current.year.toUtf8());
    putField(out, journal.current.month.toUtf8());
    if (!journal.tag.isEmpty()) {
        out += "T\n";
        putField(out, journal.tag.toUtf8());
    }
    for (const Journal::Carry& carry : journal.carries) {
        out += "K\n";
        putField(out, carry.account.toUtf8());
        putField(out, carry.from.year.toUtf8());
        putField(out, carry.from.month.toUtf8());
    }
    for (const Journal::File& file : journal.files) {
        out += "F\n";
        putField(out, file.name.toUtf8());
        if (file.before)
            putField(out, *file.before);
        else
            putAbsentField(out);
    }
    return out + kEnd;
}

std::optional<Journal> parseJournal(const QByteArray& bytes) {
    JournalReader reader(bytes);
    Journal journal;
    if (!reader.take(kHeader) || !reader.take("C\n")) return std::nullopt;
    journal.current = reader.month();
    if (reader.take("T\n")) journal.tag = reader.text();
    // Carries and files are taken in any mix, though journalBytes writes the carries first.
    for (;;) {
        // A failed field comes back empty, so this check keeps such values out of a returned
        // journal.
        if (reader.failed()) return std::nullopt;
        if (reader.take("K\n")) {
            Journal::Carry carry;
            carry.account = reader.text();
            carry.from = reader.month();
            journal.carries.push_back(carry);
        } else if (reader.take("F\n")) {
            Journal::File file;
            file.name = reader.text();
            // Read with field(), not text(), since the old bytes need not be UTF-8 and may be
            // absent.
            file.before = reader.field();
            journal.files.push_back(file);
        } else if (reader.take(kEnd) && reader.atEnd()) {
            return journal;
        } else {
            return std::nullopt;
        }
    }
}

}  // namespace store
