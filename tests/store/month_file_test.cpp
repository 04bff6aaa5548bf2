/*
 * Checks a month file's way from its name to its entries and back to text. monthFilePath picks the
 * name, readMonthFile gets the raw bytes and tells whether the file exists and could be read, and
 * the entry reader splits CP932 bytes into head, code and amount. entryLines goes the other way,
 * and the round-trip cases hold both directions to one text. The other tests cover the sign a code
 * gives its amount, the closing balance and the carry-over line.
 */
#include "store/month_file.h"

#include <gtest/gtest.h>

#include "store/entry_reader.h"
#include "support/faulty_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"
#include "text/cp932.h"

namespace store {
namespace {

// A text and the entries it holds.
struct ReadCase {
    const char* name;
    const char16_t* text;
    std::vector<Entry> entries;
};

// googletest finds this overload by its name and prints a failing case by its own name instead of
// its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthFileReading : public ::testing::TestWithParam<ReadCase> {};

// The month file reader over the text's CP932 bytes.
std::vector<Entry> entriesOf(const QString& text) {
    // The text must have a CP932 form, since the optional result is dereferenced directly.
    return decodedEntries(*text::encodeCp932(text));
}

TEST_P(MonthFileReading, ReadsThreeFieldsPerEntry) {
    EXPECT_EQ(entriesOf(QString::fromUtf16(GetParam().text)), GetParam().entries);
}

// A record ends after three fields, not at a line end, so "0305x",3 and 100 on the next line make
// one entry. Line ends between records are skipped. Fields the text is too short for come back
// empty, and a quote left open takes the commas after it into the head.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthFileReading,
    ::testing::Values(
        ReadCase{"OnlyLineEnds", u"\r\n\r\n", {}},
        ReadCase{"CarryOverLine", u"\"0301繰越\",1, 5000\r\n", {{"0301繰越", "1", "5000"}}},
        ReadCase{"SeveralLines",
                 u"\"0301繰越\",1, 5000\r\n\"0305本\",3,1500\r\n",
                 {{"0301繰越", "1", "5000"}, {"0305本", "3", "1500"}}},
        ReadCase{"BlanksBeforeFieldsSkipped",
                 u"  \"0305本\",  3,\t 1500\r\n",
                 {{"0305本", "3", "1500"}}},
        ReadCase{
            "TextAfterClosingQuoteDropped", u"\"0305ab\"  ,3,100\r\n", {{"0305ab", "3", "100"}}},
        ReadCase{"UnquotedHeadReadsLikeQuoted", u"0305本,3,100\r\n", {{"0305本", "3", "100"}}},
        ReadCase{
            "UnquotedLosesTrailingBlanks", u"0305 本  ,3 \t,100  \r\n", {{"0305 本", "3", "100"}}},
        ReadCase{"FieldsFlowOverLineEnds", u"\"0305x\",3\r\n100\r\n", {{"0305x", "3", "100"}}},
        ReadCase{"EmptyLinesBetweenEntries",
                 u"a,1,2\r\n\r\nb,3,4\r\n",
                 {{"a", "1", "2"}, {"b", "3", "4"}}},
        ReadCase{"LfAndCrLineEnds",
                 u"a,1,2\nb,3,4\rc,5,6",
                 {{"a", "1", "2"}, {"b", "3", "4"}, {"c", "5", "6"}}},
        ReadCase{"NoFinalLineEnd", u"a,1,2", {{"a", "1", "2"}}},
        ReadCase{"LastRecordWithoutAmount",
                 u"a,1,2\r\n\"0305x\",3",
                 {{"a", "1", "2"}, {"0305x", "3", ""}}},
        ReadCase{
            "LastRecordOnlyHead", u"a,1,2\r\n\"0305x\"\r\n", {{"a", "1", "2"}, {"0305x", "", ""}}},
        ReadCase{"UnclosedQuoteRunsToTheEnd", u"\"0305x,3,1", {{"0305x,3,1", "", ""}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// Text as the writer puts it, read back into the same entries.
class MonthFileRoundTrip : public ::testing::TestWithParam<ReadCase> {};

TEST_P(MonthFileRoundTrip, WriterAndReaderAgree) {
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(entryLines(GetParam().entries), text);
    EXPECT_EQ(entriesOf(text), GetParam().entries);
}

// Only texts in the writer's exact form fit here: head in quotes, code and amount bare with no
// blank added, CR LF after each entry. The quotes are what keeps a comma or a trailing blank in
// the head when it is read back.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonthFileRoundTrip,
    ::testing::Values(
        ReadCase{"EmptyFile", u"", {}},
        ReadCase{"CarryOverLine", u"\"0301繰越\",1,-250\r\n", {{"0301繰越", "1", "-250"}}},
        ReadCase{
            "SeveralEntries",
            u"\"0301繰越\",1,5000\r\n\"0305本\",3,1500\r\n"
            u"\"0325振替>銀行\",15,20000\r\n",
            {{"0301繰越", "1", "5000"}, {"0305本", "3", "1500"}, {"0325振替>銀行", "15", "20000"}}},
        ReadCase{"CommaInsideTheHead", u"\"0305a,b\",3,100\r\n", {{"0305a,b", "3", "100"}}},
        ReadCase{"BlanksInsideTheHead", u"\"0305 本 \",3,100\r\n", {{"0305 本 ", "3", "100"}}},
        ReadCase{"EmptyCode", u"\"0305x\",,100\r\n", {{"0305x", "", "100"}}},
        ReadCase{"DecimalAmount", u"\"0305x\",3,1.5\r\n", {{"0305x", "3", "1.5"}}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

TEST(MonthEntry, CodesOneAndSixteenBringMoneyIn) {
    // The code is taken as a number, so "01" counts like "1"; an empty code takes money out.
    const struct {
        const char* code;
        double signedAmount;
    } cases[] = {{"1", 100},  {"16", 100},  {"01", 100}, {"2", -100},
                 {"3", -100}, {"15", -100}, {"", -100}};
    for (const auto& c : cases) {
        EXPECT_EQ((Entry{"0305x", c.code, "100"}.signedAmount()), c.signedAmount) << c.code;
    }
    // The carry-over line counts through its code 1 like any income: 5000 - 700 + 20 = 4320.
    EXPECT_EQ(closingBalance({{"0301繰越", "1", "5000"}, {"a", "15", "700"}, {"b", "16", "20"}}),
              4320);
    EXPECT_EQ(closingBalance({}), 0);
}

TEST(MonthEntry, CarryOverLineIsWrittenQuotedWithNumberText) {
    // carryOverEntry leaves a blank where a minus would stand, so 5000 becomes " 5000" and -250
    // stays "-250". entryLine adds no blank itself, as the plain entries below show.
    EXPECT_EQ(entryLine(carryOverEntry("03", 5000)), u"\"0301繰越\",1, 5000\r\n");
    EXPECT_EQ(entryLine(carryOverEntry("12", -250)), u"\"1201繰越\",1,-250\r\n");
    EXPECT_EQ(entryLines({{"a", "3", "1"}, {"b", "16", " 2"}}), u"\"a\",3,1\r\n\"b\",16, 2\r\n");
    EXPECT_EQ(entryLines({}), QString());
    EXPECT_TRUE(carryOverEntry("03", 0).isCarryOver());
    // The word has to end the head; here 金 follows it.
    EXPECT_FALSE((Entry{"0305繰越金", "1", "5"}.isCarryOver()));
}

// The carry-over word counts only as characters: its bytes can also stand across two
// characters ("′J越" holds them from the second byte of ′ on).
TEST(MonthEntry, CarryOverWordIsReadAsCharacters) {
    // In CP932 ′ is 81 8C and J is 4A, so ′J越 contains 8C 4A 89 7A, the bytes of 繰越. The last head
    // has this false match before a true one, so a search that gives up after the first match
    // would get it wrong.
    const struct {
        const char16_t* head;
        bool carryOver;
    } cases[] = {
        {u"0301繰越", true},
        {u"0301繰越金", false},
        {u"0301′J越", false},
        {u"0301′J越繰越", true},
    };
    for (const auto& c : cases) {
        const QString head = QString::fromUtf16(c.head);
        const QByteArray bytes = *text::encodeCp932(entryLine({head, "1", "5"}));
        readEntries(bytes, [&](const EntryFields& entry, bool) {
            EXPECT_EQ(entry.headText(), head);
            EXPECT_EQ(entry.isCarryOver(), c.carryOver) << head.toStdString();
        });
    }
}

// The rows need a file system that tells upper from lower case; elsewhere the two names would be
// one file.
TEST(MonthFilePath, UpperCaseFormOnlyWhenItAloneExists) {
    const struct {
        const char* name;
        bool lower;
        bool upper;
        const char* expected;
    } cases[] = {
        {"neither", false, false, "G009603.d20"},
        {"only lower", true, false, "G009603.d20"},
        {"only upper", false, true, "G009603.D20"},
        {"both", true, true, "G009603.d20"},
    };
    for (const auto& c : cases) {
        support::TempDataDir data;
        PosixFileSystem fs;
        if (c.lower) data.write("G009603.d20", "");
        if (c.upper) data.write("G009603.D20", "");
        EXPECT_EQ(monthFilePath(data.dataDir(fs), "00", {"96", "03"}),
                  data.path(QString::fromLatin1(c.expected)))
            << c.name;
    }
}

TEST(MonthFilePath, PrefixGoesInFrontWithoutSeparator) {
    PosixFileSystem fs;
    const DataDir dir{&fs, "/nonexistent/data-"};
    // Account 05, year 00 and month 12 follow the G. No file exists there, so the lower-case form
    // is returned.
    EXPECT_EQ(monthFilePath(dir, "05", {"00", "12"}), u"/nonexistent/data-G050012.d20");
}

TEST(ReadMonthFile, TellsMissingFromUnreadable) {
    support::TempDataDir data;
    support::FaultyFileSystem fs;
    const DataDir dir = data.dataDir(fs);

    const MonthRead missing = readMonthFile(dir, "00", {"96", "03"});
    EXPECT_FALSE(missing.exists);

    // The four escaped bytes are 繰越 in CP932, and the read must return them undecoded. Only the
    // upper-case name exists, so this also shows that reading uses the name monthFilePath would
    // choose.
    data.write("G009603.D20", "\"0301\x8c\x4a\x89\x7a\",1, 5000\r\n");
    const MonthRead read = readMonthFile(dir, "00", {"96", "03"});
    EXPECT_TRUE(read.exists);
    EXPECT_TRUE(read.readable);
    EXPECT_EQ(read.bytes, "\"0301\x8c\x4a\x89\x7a\",1, 5000\r\n");

    // The failure is set on the upper-case path, the one the read really opens. The file still
    // counts as existing, so a caller can tell a failed read from a month without a file.
    fs.failReadsOf(data.path("G009603.D20"));
    const MonthRead unreadable = readMonthFile(dir, "00", {"96", "03"});
    EXPECT_TRUE(unreadable.exists);
    EXPECT_FALSE(unreadable.readable);
}

}  // namespace
}  // namespace store
