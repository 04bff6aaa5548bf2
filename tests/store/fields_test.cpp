#include "store/fields.h"

#include <gtest/gtest.h>

#include <random>

#include "store/entry_reader.h"
#include "support/printers.h"
#include "text/cp932.h"
#include "text/number.h"

namespace store {
namespace {

// The reading rules one unit at a time, as the reader was first written: the reference that
// the block scans must agree with.
class UnitByUnitReader {
public:
    explicit UnitByUnitReader(QStringView text) : text_(text) {}

    bool atEnd(bool atRecordStart) {
        skipBlanks(atRecordStart);
        return pos_ >= text_.size();
    }

    QStringView nextView() {
        skipBlanks(false);
        if (pos_ < text_.size() && text_[pos_] == u'"') return quoted();
        return plain();
    }

private:
    static bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
    static bool isLineEnd(QChar c) { return c == u'\r' || c == u'\n'; }

    void skipBlanks(bool lineEndsToo) {
        while (pos_ < text_.size() &&
               (isBlank(text_[pos_]) || (lineEndsToo && isLineEnd(text_[pos_]))))
            ++pos_;
    }

    QStringView quoted() {
        const qsizetype start = ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u'"') ++pos_;
        const QStringView field = text_.mid(start, pos_ - start);
        if (pos_ < text_.size()) ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_])) ++pos_;
        consumeDelimiter();
        return field;
    }

    QStringView plain() {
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

    QStringView text_;
    qsizetype pos_ = 0;
};

// Records as a month file reader takes them, with a mark where a record ends.
template <typename Reader>
QStringList recordsRead(const QString& text) {
    Reader reader(text);
    QStringList read;
    while (!reader.atEnd(true)) {
        read.append(reader.nextView().toString());
        for (int field = 1; field < 3 && !reader.atEnd(false); ++field)
            read.append(reader.nextView().toString());
        read.append(QStringLiteral("|"));
    }
    return read;
}

// Random texts of every character the rules treat apart, long fields among them, so that
// each falls at every place of a block.
TEST(FieldReader, BlocksReadAsUnitByUnit) {
    std::mt19937 random(44);
    const char16_t* const pieces[] = {u"\"",
                                      u",",
                                      u"\r",
                                      u"\n",
                                      u"\r\n",
                                      u" ",
                                      u"\t",
                                      u"a",
                                      u"123",
                                      u"繰越",
                                      u"0401表示用ソフト代",
                                      u"\"0401食費\",5,105\r\n"};
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i)
            text += QString::fromUtf16(
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)]);
        ASSERT_EQ(recordsRead<FieldReader>(text), recordsRead<UnitByUnitReader>(text))
            << text.toStdString();
    }
}

// The same records read from CP932 bytes, each field decoded only once it is split off.
QStringList recordsReadFromBytes(const QByteArray& bytes) {
    ByteFieldReader reader(bytes);
    QStringList read;
    while (!reader.atEnd(true)) {
        read.append(text::decodeCp932(reader.nextView()));
        for (int field = 1; field < 3 && !reader.atEnd(false); ++field)
            read.append(text::decodeCp932(reader.nextView()));
        read.append(QStringLiteral("|"));
    }
    return read;
}

// Splitting the bytes gives the fields of splitting their decoded text, among lead bytes cut
// off by a delimiter or by the end, half-width kana, trail bytes that are ASCII letters and
// bytes that form no character.
TEST(FieldReader, BytesReadAsTheirDecodedText) {
    std::mt19937 random(45);
    const QByteArray pieces[] = {"\"",
                                 ",",
                                 "\r",
                                 "\n",
                                 "\r\n",
                                 " ",
                                 "\t",
                                 "a",
                                 "123",
                                 *text::encodeCp932(QStringLiteral("繰越")),
                                 *text::encodeCp932(QStringLiteral("0401表示用ソフト代")),
                                 *text::encodeCp932(QStringLiteral("ｱｲ")),
                                 QByteArray(1, '\x81'),
                                 QByteArray(1, '\x80'),
                                 QByteArray(2, '\xfc'),
                                 *text::encodeCp932(QStringLiteral("\"0401食費\",5,105\r\n"))};
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        ASSERT_EQ(recordsReadFromBytes(bytes),
                  recordsRead<UnitByUnitReader>(text::decodeCp932(bytes)))
            << bytes.toHex().toStdString();
    }
}

// The month file reader's records, as fields decoded after splitting, whether each is whole
// and the values it read of code and amount; the reference splits the decoded text unit by
// unit and reads the values from its fields.
QStringList entriesRead(const QByteArray& bytes) {
    QStringList read;
    readEntries(bytes, [&](const EntryFields& entry, bool whole) {
        read << text::decodeCp932(entry.head) << text::decodeCp932(entry.code)
             << text::decodeCp932(entry.amount) << QString::number(entry.codeNumber, 'g', 17)
             << QString::number(entry.amountNumber, 'g', 17)
             << (whole ? QStringLiteral("|") : QStringLiteral("cut"));
    });
    return read;
}

QStringList entriesReadUnitByUnit(const QString& text) {
    UnitByUnitReader reader(text);
    QStringList read;
    while (!reader.atEnd(true)) {
        QStringView fields[3];
        int count = 1;
        fields[0] = reader.nextView();
        for (; count < 3 && !reader.atEnd(false); ++count) fields[count] = reader.nextView();
        for (QStringView field : fields) read << field.toString();
        read << QString::number(text::valueOf(fields[1]), 'g', 17)
             << QString::number(text::valueOf(fields[2]), 'g', 17)
             << (count == 3 ? QStringLiteral("|") : QStringLiteral("cut"));
        if (count < 3) break;
    }
    return read;
}

// The usual line has a reading of its own: pieces of it and of every other shape, numbers of
// every form among them, read as the rules read them.
TEST(MonthFileReader, ReadsAsTheFieldRules) {
    std::mt19937 random(46);
    const QByteArray pieces[] = {"\"",
                                 ",",
                                 "\r",
                                 "\n",
                                 "\r\n",
                                 " ",
                                 "\t",
                                 "3",
                                 "14",
                                 "-25",
                                 "1.5e3",
                                 "1234567890123456789",
                                 "0x",
                                 *text::encodeCp932(QStringLiteral("繰越")),
                                 *text::encodeCp932(QStringLiteral("ｱｲ")),
                                 QByteArray(1, '\x81'),
                                 *text::encodeCp932(QStringLiteral("\"0401食費\",")),
                                 "\"0401x\",5,105\r\n",
                                 "\"0402y\", 16, 2500\r\n",
                                 "\"0403z\",1,-7\n",
                                 "\"0404w\",12,1234567\r\n",
                                 "12345678"};
    for (int round = 0; round < 5000; ++round) {
        QByteArray bytes;
        const int count = std::uniform_int_distribution<int>(0, 24)(random);
        for (int i = 0; i < count; ++i)
            bytes +=
                pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        ASSERT_EQ(entriesRead(bytes), entriesReadUnitByUnit(text::decodeCp932(bytes)))
            << bytes.toHex().toStdString();
    }
}

// Lines at the edges of the usual line's reading, each read as the rules read it both as the
// last bytes and with usual lines after it, so that the bytes the reading looks at once, 48
// from the line's start, lie before the end.
TEST(MonthFileReader, EdgesOfTheUsualLine) {
    const struct {
        const char* name;
        QByteArray line;
    } cases[] = {
        {"OneDigitCode", "\"0401x\",5,105\r\n"},
        {"TwoDigitCode", "\"0401x\",16,105\r\n"},
        {"ThreeDigitCode", "\"0401x\",123,105\r\n"},
        {"EmptyCode", "\"0401x\",,105\r\n"},
        {"EmptyAmount", "\"0401x\",5,\r\n"},
        {"SevenDigitAmount", "\"0401x\",5,1234567\r\n"},
        {"EightDigitAmount", "\"0401x\",5,12345678\r\n"},
        {"FifteenDigitAmount", "\"0401x\",5,123456789012345\r\n"},
        {"SixteenDigitAmount", "\"0401x\",5,1234567890123456\r\n"},
        {"LeadingZeros", "\"0401x\",05,0000105\r\n"},
        {"BlankBeforeCode", "\"0401x\", 5,105\r\n"},
        {"TabBeforeAmount", "\"0401x\",5,\t105\r\n"},
        {"BlankAfterAmount", "\"0401x\",5,105 \r\n"},
        {"BlankAfterCode", "\"0401x\",5 ,105\r\n"},
        {"LoneCr", "\"0401x\",5,105\r"},
        {"LoneLf", "\"0401x\",5,105\n"},
        {"CrBeforeMore", "\"0401x\",5,105\r7\r\n"},
        {"NoLineEnd", "\"0401x\",5,105"},
        {"CutAfterCode", "\"0401x\",5,"},
        {"SignedAmount", "\"0401x\",5,-105\r\n"},
        {"DecimalAmount", "\"0401x\",5,10.5\r\n"},
        {"LettersAfterDigits", "\"0401x\",5,105yen\r\n"},
        {"BytesFromHighAfterDigits", "\"0401x\",5,105\x81\x40\r\n"},
        {"HeadLongerThanSixteenBytes", "\"0401abcdefghijklmnopqrstuvwxyz\",5,105\r\n"},
        {"UnclosedHead", "\"0401x,5,105\r\n"},
    };
    const QByteArray usualLines =
        "\"0402y\",3,2500\r\n\"0403z\",1,7\r\n\"0404v\",12,300\r\n\"0405u\",4,15\r\n";
    for (const auto& c : cases)
        for (const QByteArray& bytes : {c.line, c.line + usualLines})
            EXPECT_EQ(entriesRead(bytes), entriesReadUnitByUnit(text::decodeCp932(bytes)))
                << c.name << ": " << bytes.toStdString();
}

}  // namespace
}  // namespace store
