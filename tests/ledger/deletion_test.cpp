/*
 * Removes entries from an in-memory book through deleteEntry and deleteRow and compares the files
 * left behind byte for byte. The fixture gives cash a March of one carry-over line and three
 * expenses, and a test replaces files where it needs another start. deleteEntry takes a distance
 * from the last line, deleteRow a grid row whose number is one higher. When the line removed is
 * half of a transfer, the other half is looked up in the other account's month, and the
 * parameterized suites cover which line matches and what is reported when none does. A failed
 * write has to leave the book as it was.
 */
#include "ledger/deletion.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace {

using support::MemoryBook;

// The year and month are two-digit strings and go into the file name as they stand, so cash in
// this month is G009603.d20 and 銀行 is G019603.d20.
const text::MonthKey kMarch{"96", "03"};

// The opening lines add up to 5000 - 100 - 200 - 300 = 4400, and the balances expected further
// down follow from this sum with one line left out. No balance file is put here, so a test that
// reads Z00 sees what the deletion itself wrote.
class Deleting : public testing::Test {
protected:
    void SetUp() override {
        fake.files.put("口座名.dat", "銀行\r\n");
        fake.files.put("G009603.d20",
                       "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0306B\",3,200\r\n"
                       "\"0307C\",3,300\r\n");
    }

    // Line n - distance of cash's March.
    ledger::Deletion remove(int distance) {
        // Account 0 is cash, whose files carry the number 00; the names in the account list count
        // from 1.
        return ledger::deleteEntry(fake.book, 0, kMarch, distance);
    }

    // Cash paid 20000 into 銀行 on the 25th: the cash line last and the bank's lines.
    void bookTransfer(const QString& bankLines) {
        // The balance of -15000 is the carry-over of 5000 less the 20000 paid out, so the book
        // agrees with itself before the deletion. A test that expects every file back unchanged
        // relies on that.
        fake.files.put("G009603.d20", "\"0301繰越\",1, 5000\r\n\"0325振替>銀行\",15,20000\r\n");
        fake.files.put("G019603.d20", bankLines);
        fake.files.put("Z00", "-15000 \r\n");
    }

    // Covers a deletion that worked as well as one that found nothing to remove; which of the two
    // happened shows only in the files, so callers compare those too.
    void expectSilent(const ledger::Deletion& d) {
        EXPECT_FALSE(d.beep);
        EXPECT_EQ(d.message, "");
        EXPECT_EQ(d.printed, "");
    }

    MemoryBook fake;
};

// Distance 0 is the last line, so 1 removes B and leaves A and C. The balance is worked out again
// from what remains: 5000 - 100 - 300 = 4600.
TEST_F(Deleting, DistanceCountsFromTheLastLine) {
    expectSilent(remove(1));
    EXPECT_EQ(fake.files.text("G009603.d20"),
              "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0307C\",3,300\r\n");
    EXPECT_EQ(fake.files.text("Z00"), " 4600 \r\n");
}

// With four lines, distance 3 is the first one. Without its 5000 the month sums to -100 - 200 -
// 300 = -600, which shows that the closing balance comes from the lines that are left.
TEST_F(Deleting, CarryOverLineMayGo) {
    expectSilent(remove(3));
    EXPECT_EQ(fake.files.text("Z00"), "-600 \r\n");
}

// Distance 8 points before the first of the four lines. Running past the start is no error, and it
// must not fall back to the nearest line.
TEST_F(Deleting, DistanceBeyondTheFileRemovesNothing) {
    const QByteArray before = fake.files.files["G009603.d20"];
    expectSilent(remove(8));
    EXPECT_EQ(fake.files.files["G009603.d20"], before);
}

// February has no file. That counts as nothing to delete and stays silent, unlike a month file
// that exists but cannot be read.
TEST_F(Deleting, MissingMonthChangesNoFile) {
    const auto before = fake.files.files;
    expectSilent(ledger::deleteEntry(fake.book, 0, {"96", "02"}, 0));
    EXPECT_EQ(fake.files.files, before);
}

// The month is the one its name finds, upper-case extension included; one that cannot be
// read is named in the message and nothing is written.
TEST_F(Deleting, MonthFoundUnderItsNameOrNamedWhenUnreadable) {
    const QByteArray march = fake.files.files.take("G009603.d20");
    fake.files.files.insert("G009603.D20", march);
    expectSilent(remove(0));
    EXPECT_EQ(fake.files.text("G009603.D20"),
              "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0306B\",3,200\r\n");
    EXPECT_FALSE(fake.files.files.contains("G009603.d20"));

    // One set refuses reading the file, the other examining it; both must end in the same named
    // message. Each set is cleared at the end of its turn, so the two refusals are tried
    // separately.
    for (QSet<QString>* refusing : {&fake.files.unreadable, &fake.files.unexaminable}) {
        refusing->insert("G009603.D20");
        const auto before = fake.files.files;
        const ledger::Deletion d = remove(0);
        EXPECT_TRUE(d.beep);
        EXPECT_TRUE(d.message.contains("G009603.D20")) << d.message.toStdString();
        EXPECT_EQ(fake.files.files, before);
        refusing->clear();
    }
}

// Row 2 is distance 1, so B goes, just as remove(1) does it.
TEST_F(Deleting, GridRowOneIsTheLastLine) {
    expectSilent(ledger::deleteRow(fake.book, {"00", kMarch, 2}));
    EXPECT_EQ(fake.files.text("G009603.d20"),
              "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\"0307C\",3,300\r\n");
}

// The grid shows no row for a blank line: the row chosen is the entry removed, and the blank
// lines stay as they were.
TEST_F(Deleting, BlankLinesAreNoRows) {
    // Counted from the end without the blank lines, row 1 is C, row 2 is B and row 3 is A.
    // Counting the blank lines as well would make row 3 the line of a blank and a tab.
    fake.files.put("G009603.d20",
                   "\"0301繰越\",1, 5000\r\n\"0305A\",3,100\r\n\r\n\"0306B\",3,200\r\n \t\r\n"
                   "\"0307C\",3,300\r\n\r\n");
    expectSilent(ledger::deleteRow(fake.book, {"00", kMarch, 3}));
    EXPECT_EQ(fake.files.text("G009603.d20"),
              "\"0301繰越\",1, 5000\r\n\r\n\"0306B\",3,200\r\n \t\r\n\"0307C\",3,300\r\n\r\n");
    // Three entries are left, so row 4 lies beyond the first and nothing goes, although the file
    // still has more than four lines.
    const QByteArray before = fake.files.files["G009603.d20"];
    expectSilent(ledger::deleteRow(fake.book, {"00", kMarch, 4}));
    EXPECT_EQ(fake.files.files["G009603.d20"], before);
}

TEST_F(Deleting, NoAccountChosenChangesNothingSilently) {
    const auto before = fake.files.files;
    expectSilent(ledger::deleteRow(fake.book, {"", kMarch, 1}));
    EXPECT_EQ(fake.files.files, before);
}

// An empty year is refused like an empty month, and deleteEntry checks it as deleteRow does, so
// neither entry point builds a file name from half a date.
TEST_F(Deleting, EmptyMonthFieldBeepsAndDeletesNothing) {
    const auto before = fake.files.files;
    EXPECT_TRUE(ledger::deleteRow(fake.book, {"00", {"96", ""}, 1}).beep);
    EXPECT_TRUE(ledger::deleteEntry(fake.book, 0, {"", "03"}, 0).beep);
    EXPECT_EQ(fake.files.files, before);
}

// The roles are turned round here: the line chosen is the receiving half, code 16 with <, so the
// one sought at 銀行 has code 15, > and the name 現金. Each file held one line and stays behind empty
// instead of being removed.
TEST_F(Deleting, TransferInFindsTheOutgoingLine) {
    fake.files.put("G009603.d20", "\"0325振替<銀行\",16,300\r\n");
    fake.files.put("G019603.d20", "\"0325振替>現金\",15,300\r\n");
    expectSilent(remove(0));
    EXPECT_EQ(fake.files.text("G009603.d20"), "");
    EXPECT_EQ(fake.files.text("G019603.d20"), "");
}

// Writing under the usual spelling would leave the old half in G019603.D20 and create a second
// file for the same month, so the path that was found must be kept for the write.
TEST_F(Deleting, TransferTakesTheOtherHalfFromTheFileItWasFoundIn) {
    fake.files.put("G009603.d20", "\"0325振替<銀行\",16,300\r\n");
    fake.files.put("G019603.D20", "\"0325振替>現金\",15,300\r\n");
    expectSilent(remove(0));
    EXPECT_EQ(fake.files.text("G019603.D20"), "");
    EXPECT_FALSE(fake.files.files.contains("G019603.d20"));
}

// A transfer within cash, from years of data: both halves go from the one file, the other half
// counted from the end of the file as it is before the own line goes.
TEST_F(Deleting, TransferWithinOneAccountTakesBothHalves) {
    // The other half is at distance 2 while the own line is still there. If that 2 were applied
    // after the own line had gone, it would hit the carry-over line instead.
    fake.files.put("口座名.dat", "");
    fake.files.put("G009603.d20",
                   "\"0301繰越\",1, 0\r\n\"0320振替<現金\",16,100\r\n\"0322x\",3,5\r\n"
                   "\"0320振替>現金\",15,100\r\n");
    expectSilent(remove(0));
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 0\r\n\"0322x\",3,5\r\n");
}

// The other half is matched field by field; among the lines that match, the last one goes.
struct CounterpartCase {
    const char* name;
    const char* bankLines;
    const char* bankAfter;
};

// GoogleTest finds this by its name and argument types and shows the case name; without it a
// failure would print the bytes of the struct.
void PrintTo(const CounterpartCase& c, std::ostream* os) {
    *os << c.name;
}

class Counterpart : public Deleting, public testing::WithParamInterface<CounterpartCase> {};

// Cash holds transfers of 500 and 1500 on the same day to the same account. remove(1) picks the
// 500, so the other half must be a 500 at 銀行 and the line of 1500 in cash stays.
TEST_P(Counterpart, IsTheLastLineMatchingFieldByField) {
    const CounterpartCase& c = GetParam();
    fake.files.put("G009603.d20", "\"0315振替>銀行\",15,500\r\n\"0315振替>銀行\",15,1500\r\n");
    fake.files.put("G019603.d20", QString::fromUtf8(c.bankLines));
    expectSilent(remove(1));
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0315振替>銀行\",15,1500\r\n");
    EXPECT_EQ(fake.files.text("G019603.d20"), QString::fromUtf8(c.bankAfter));
}

// Where a near match has to survive, it stands last, so a looser comparison would take it first:
// 1500 contains 500, 3,16500 contains both 16 and 500, and 現金と財布 begins with 現金. Blanks before an
// amount and a form such as 500.0 do not count as a difference.
INSTANTIATE_TEST_SUITE_P(
    Matching, Counterpart,
    testing::Values(
        CounterpartCase{"LastOfTwoThatDifferOnlyInBlanks",
                        "\"0315振替<現金\",16,500\r\n\"0315振替<現金\",16, 500\r\n",
                        "\"0315振替<現金\",16,500\r\n"},
        CounterpartCase{"AmountBySameValue", "\"0315振替<現金\",16,500.0\r\nx\r\n", "x\r\n"},
        CounterpartCase{"AmountNotAsPartOfALargerOne",
                        "\"0315振替<現金\",16,500\r\n\"0315振替<現金\",16,1500\r\n",
                        "\"0315振替<現金\",16,1500\r\n"},
        CounterpartCase{"CodeNotAsPartOfAnAmount",
                        "\"0315振替<現金\",16,500\r\n\"0315振替<現金\",3,16500\r\n",
                        "\"0315振替<現金\",3,16500\r\n"},
        CounterpartCase{"HeadAsAWholeField",
                        "\"0315振替<現金\",16,500\r\n\"0315振替<現金と財布\",16,500\r\n",
                        "\"0315振替<現金と財布\",16,500\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NotFoundCase {
    const char* name;
    const char* bankLines;  // nullptr: no month file
    const char* cashLine;
};

void PrintTo(const NotFoundCase& c, std::ostream* os) {
    *os << c.name;
}

// A missing other half does not undo the deletion: the own line is gone, and the caller gets a
// beep and a printed line while the message stays empty. A write that fails on the other half is
// handled differently and puts the own line back.
class CounterpartMissing : public Deleting, public testing::WithParamInterface<NotFoundCase> {};

TEST_P(CounterpartMissing, ReportsAndKeepsTheOwnDeletion) {
    const NotFoundCase& c = GetParam();
    bookTransfer(c.bankLines ? QString::fromUtf8(c.bankLines) : QString());
    // This replaces the cash month bookTransfer just wrote, so that each case can give the own
    // line its own wording.
    fake.files.put("G009603.d20", "\"0301繰越\",1, 5000\r\n" + QString::fromUtf8(c.cashLine));
    if (!c.bankLines) fake.files.files.remove("G019603.d20");
    const auto bankBefore = fake.files.files.value("G019603.d20");
    const ledger::Deletion d = remove(0);
    EXPECT_TRUE(d.beep);
    EXPECT_EQ(d.message, "");
    EXPECT_EQ(d.printed, "口座（先）の削除がうまくできませんでした");
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 5000\r\n");
    EXPECT_EQ(fake.files.files.value("G019603.d20"), bankBefore);
}

// The first three cases each change one field of the line at 銀行: the amount, the account named,
// the day. In NoSeparator the line at 銀行 would fit, but the own head has neither < nor >, so it
// does not say which account holds the other half.
INSTANTIATE_TEST_SUITE_P(
    Matching, CounterpartMissing,
    testing::Values(NotFoundCase{"OtherAmount", "\"0325振替<現金\",16,19000\r\n",
                                 "\"0325振替>銀行\",15,20000\r\n"},
                    NotFoundCase{"OtherShownAccount", "\"0325振替<郵便\",16,20000\r\n",
                                 "\"0325振替>銀行\",15,20000\r\n"},
                    NotFoundCase{"OtherDay", "\"0326振替<現金\",16,20000\r\n",
                                 "\"0325振替>銀行\",15,20000\r\n"},
                    NotFoundCase{"NoMonthFile", nullptr, "\"0325振替>銀行\",15,20000\r\n"},
                    NotFoundCase{"NoSeparator", "\"0325振替<現金\",16,20000\r\n",
                                 "\"0325振替銀行\",15,20000\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The other half is found but its file cannot be written. Cash's month and its balance must then
// read as before, or one side of the transfer would be missing from the book.
TEST_F(Deleting, FailingCounterpartPutsTheOwnLineBack) {
    bookTransfer("\"0325振替<現金\",16,20000\r\n");
    const auto before = fake.files.files;
    fake.files.failingWrites.insert("G019603.d20");
    const ledger::Deletion d = remove(0);
    EXPECT_TRUE(d.beep);
    EXPECT_TRUE(d.message.contains("G019603.d20"));
    EXPECT_EQ(fake.files.files, before);
}

// The two extra files have exactly the names the bad dates would lead to, 9613 and 603. A refusal
// that came only from not finding a file would therefore not pass. Row 0 means no selection and
// beeps without a message, while a row beyond the file is silent.
TEST_F(Deleting, RefusalChangesNoFile) {
    fake.files.put("G009613.d20", "\"1301A\",3,100\r\n");
    fake.files.put("G00603.d20", "\"0301A\",3,100\r\n");
    const struct {
        const char* name;
        text::MonthKey month;
        int row;
        const char* message;
    } cases[] = {
        {"month outside the year", {"96", "13"}, 1, "月は01から12までです"},
        {"one-digit year", {"6", "03"}, 1, "年は00から99までの2桁で入力してください"},
        {"no row selected", {"96", "03"}, 0, ""},
    };
    const auto before = fake.files.files;
    for (const auto& c : cases) {
        const ledger::Deletion d = ledger::deleteRow(fake.book, {"00", c.month, c.row});
        EXPECT_TRUE(d.beep) << c.name;
        EXPECT_EQ(d.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(fake.files.files, before) << c.name;
    }
}

}  // namespace
