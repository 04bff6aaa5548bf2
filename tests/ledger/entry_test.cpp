/*
 * Registers entries in an in-memory book and checks the lines, carry-overs and balances written,
 * or that a refused entry changed no file. Most tests start from a valid expense or transfer form,
 * alter a field and pass it to registerEntry; a few call bookEntry directly with account numbers
 * and a finished head. An entry appends its line to the month file, then moves the carry-over
 * lines of the months up to the current one and the balance file by its amount. A transfer does
 * this for two accounts and must succeed for both or for neither. The texts expected depend on the
 * fixture's cash carry-over of 5000 in March 1996.
 */
#include "ledger/entry.h"

#include <gtest/gtest.h>

#include <map>

#include "store/balance_file.h"
#include "store/month_file.h"
#include "store/text_file.h"
#include "support/cp932_bytes.h"
#include "support/entry_forms.h"
#include "support/memory_file_system.h"
#include "text/number.h"

namespace {

using support::cp932;
using support::MemoryBook;

// Serves both as the month passed in as current and as the default date of the forms, so an
// unchanged form falls in the latest month that is accepted.
const text::MonthKey kToday{"96", "03"};

// パン for 1500 under category 3 on 12 March 1996, cash.
ledger::EntryForm expense() {
    return support::expenseForm(kToday, "12", "パン", "3", "1500");
}

// 20000 from cash to 銀行 on the 25th.
ledger::EntryForm transfer() {
    return support::transferForm(kToday, "25", "20000");
}

// Cash is account 0 and has no line in the account list; 銀行, the first line there, is account 1.
// It gets neither a month file nor a balance, so a transfer to it also exercises creating both.
class Registering : public testing::Test {
protected:
    void SetUp() override {
        fake.files.put("G009603.d20", "\"0301繰越\",1, 5000\r\n");
        fake.files.put("Z00", " 5000 \r\n");
        fake.files.put("口座名.dat", "銀行\r\n");
    }
    MemoryBook fake;
};

// 5000 - 1500 = 3500. Numbers are written with a blank in the place of the sign when positive,
// hence the blank before 3500 and none before the negative balances in later tests. The file is
// compared as CP932 bytes, so the encoding is checked as well as the text.
TEST_F(Registering, ExpenseAppendsItsLineAndWritesTheBalance) {
    const ledger::Registration r = ledger::registerEntry(fake.book, kToday, expense());
    EXPECT_EQ(r.message, "");
    EXPECT_FALSE(r.beep);
    EXPECT_TRUE(r.reload);
    EXPECT_TRUE(r.clearItem);
    EXPECT_EQ(fake.files.files["G009603.d20"], cp932("\"0301繰越\",1, 5000\r\n"
                                                     "\"0312パン\",3,1500\r\n"));
    EXPECT_EQ(fake.files.text("Z00"), " 3500 \r\n");
}

// Cash ends at 5000 - 20000 = -15000; an overdrawn account is no reason to refuse. 銀行 had no file,
// so its month opens with a carry-over of 0 and its balance becomes 20000. The two heads point at
// each other, > with code 15 where the money leaves and < with code 16 where it arrives.
TEST_F(Registering, TransferBooksBothAccountsAndCarriesBothForward) {
    const ledger::Registration r = ledger::registerEntry(fake.book, kToday, transfer());
    EXPECT_FALSE(r.beep);
    EXPECT_EQ(fake.files.files["G009603.d20"], cp932("\"0301繰越\",1, 5000\r\n"
                                                     "\"0325振替>銀行\",15,20000\r\n"));
    EXPECT_EQ(fake.files.files["G019603.d20"], cp932("\"0301繰越\",1, 0\r\n"
                                                     "\"0325振替<現金\",16,20000\r\n"));
    EXPECT_EQ(fake.files.text("Z00"), "-15000 \r\n");
    EXPECT_EQ(fake.files.text("Z01"), " 20000 \r\n");
}

// Keyed on account numbers alone: both heads name the accounts as the account list does.
TEST_F(Registering, BookingATransferByAccountNumbers) {
    // Account 2 is 郵便 and account 1 is 銀行. The head passed in stops at 振替; the sign and the other
    // account's name are added while booking, for each side its own.
    fake.files.put("口座名.dat", "銀行\r\n郵便\r\n");
    const ledger::Registration r =
        ledger::bookEntry(fake.book, kToday, {2, kToday, {"0325振替", "15", "300"}, 1});
    EXPECT_FALSE(r.beep);
    // Both months get their files by this entry and open with their carry-over lines.
    EXPECT_EQ(fake.files.text("G029603.d20"), "\"0301繰越\",1, 0\r\n\"0325振替>銀行\",15,300\r\n");
    EXPECT_EQ(fake.files.text("G019603.d20"), "\"0301繰越\",1, 0\r\n\"0325振替<郵便\",16,300\r\n");
    // The list has two names, so 2 is the highest account number and 3 must be refused.
    EXPECT_TRUE(
        ledger::bookEntry(fake.book, kToday, {2, kToday, {"0325振替", "15", "300"}, 3}).beep);
}

// January closes at 1000 - 1500 = -500. February has no file and gets one that holds just this
// carry-over, March's first line changes from 1000 to -500, and the balance is -500 - 200 = -700.
// The entry for 米 in March stays as it was.
TEST_F(Registering, EarlierMonthIsCarriedForwardToTheCurrentMonth) {
    fake.files.put("G009601.d20", "\"0101繰越\",1, 1000\r\n");
    fake.files.put("G009603.d20", "\"0301繰越\",1, 1000\r\n\"0305米\",3,200\r\n");
    ledger::EntryForm form = expense();
    form.month = "01";
    ledger::registerEntry(fake.book, kToday, form);
    EXPECT_EQ(fake.files.text("G009602.d20"), "\"0201繰越\",1,-500\r\n");
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1,-500\r\n\"0305米\",3,200\r\n");
    EXPECT_EQ(fake.files.text("Z00"), "-700 \r\n");
}

// 90 is the lowest two-digit year that still means 19xx. One less, 89, is read as 2089 and refused
// as a future month by the case Year89Is2089.
TEST_F(Registering, YearFrom90IsOfTheLastCentury) {
    ledger::EntryForm form = expense();
    form.year = "90";
    EXPECT_FALSE(ledger::registerEntry(fake.book, kToday, form).beep);
    EXPECT_TRUE(fake.files.files.contains("G009003.d20"));
}

// The result is the same text as for half-width input. The year and month must be folded before
// the file name is built, or the entry would go to a file of another name.
TEST_F(Registering, FullWidthFieldsAreWrittenAsAscii) {
    ledger::EntryForm form = expense();
    form.year = "９６";
    form.month = "０３";
    form.day = "１２";
    form.code = "３";
    form.price = "１５００";
    EXPECT_FALSE(ledger::registerEntry(fake.book, kToday, form).beep);
    EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 5000\r\n\"0312パン\",3,1500\r\n");
}

struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the tables cannot capture anything; each one
    // alters the form it is handed.
    void (*change)(ledger::EntryForm&);
    const char* message;
    // Whether the caller is told to reload, and whether to empty the item field. Both are checked
    // even on a refusal, because a refusal that empties the item loses what the user typed.
    bool reload;
    bool clearItem;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case starts from a transfer that would be accepted and spoils one thing, so the message
// expected can only come from that change. Comparing all files afterwards shows that the checks
// come before the first write.
class RegisteringRefuses : public Registering, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RegisteringRefuses, WritesNothing) {
    const RefusalCase& c = GetParam();
    const auto before = fake.files.files;
    ledger::EntryForm form = transfer();
    c.change(form);
    const ledger::Registration r = ledger::registerEntry(fake.book, kToday, form);
    EXPECT_EQ(r.message, QString::fromUtf8(c.message));
    EXPECT_TRUE(r.beep);
    EXPECT_EQ(r.reload, c.reload);
    EXPECT_EQ(r.clearItem, c.clearItem);
    EXPECT_EQ(fake.files.files, before);
}

INSTANTIATE_TEST_SUITE_P(
    Checks, RegisteringRefuses,
    testing::Values(
        RefusalCase{"NextMonth", [](ledger::EntryForm& f) { f.month = "04"; },
                    "入力は、今月か前の月の分のみです", false, false},
        RefusalCase{"Year89Is2089", [](ledger::EntryForm& f) { f.year = "89"; },
                    "入力は、今月か前の月の分のみです", false, false},
        RefusalCase{"EmptyPrice", [](ledger::EntryForm& f) { f.price = ""; }, "未入力項目あり",
                    false, true},
        RefusalCase{"PriceLeftBlank",
                    [](ledger::EntryForm& f) {
                        // The price is the value worked out and typedPrice the text it came from.
                        // A value of 0 from a blank field, here a full-width blank, counts as not
                        // filled in, not as an entry of 0.
                        f.price = " 0";
                        f.typedPrice = "　";
                    },
                    "未入力項目あり", false, true},
        RefusalCase{"PriceReadAsZeroByMistake",
                    [](ledger::EntryForm& f) {
                        // The same value of 0 with real text behind it means the text could not be
                        // read. The message quotes that text, and the item is kept so that only
                        // the price has to be corrected.
                        f.price = " 0";
                        f.typedPrice = "¥1,500";
                    },
                    "値段「¥1,500」は読めないため、登録しませんでした", false, false},
        RefusalCase{"PriceBeyondEveryNumber",
                    [](ledger::EntryForm& f) {
                        // The largest double is about 1.8e308, so 1e308*10 comes out as infinity.
                        // Once added to a carry-over it would make every later sum infinite too.
                        f.price = "inf";
                        f.typedPrice = "1e308*10";
                    },
                    "値段「1e308*10」は大きすぎるため、登録しませんでした", false, false},
        RefusalCase{"PriceSumBeyondEveryNumber",
                    [](ledger::EntryForm& f) {
                        // Each term fits into a double by itself; it is the sum of 2e308 that does
                        // not.
                        f.price = "inf";
                        f.typedPrice = "1e308+1e308";
                    },
                    "値段「1e308+1e308」は大きすぎるため、登録しませんでした", false, false},
        RefusalCase{"EmptyDay", [](ledger::EntryForm& f) { f.day = ""; }, "未入力項目あり", false,
                    true},
        RefusalCase{"TypedAccountText", [](ledger::EntryForm& f) { f.account = -1; },
                    "未入力項目あり", false, true},
        RefusalCase{"TransferWithoutOtherAccount", [](ledger::EntryForm& f) { f.otherName = ""; },
                    "未入力項目あり", true, true},
        RefusalCase{"TransferWithTypedOtherAccount",
                    [](ledger::EntryForm& f) {
                        // A transfer in, code 16, needs a known other account just as a transfer
                        // out does. An index of -1 stands for a name that is not in the list, so
                        // having some text in otherName is not enough.
                        f.code = "16";
                        f.other = -1;
                        f.otherName = "どこか";
                    },
                    "未入力項目あり", true, true},
        RefusalCase{"QuoteInItem", [](ledger::EntryForm& f) { f.item = "振\"替"; },
                    "「\"」は使えない文字です", false, false},
        RefusalCase{"CommaInPrice", [](ledger::EntryForm& f) { f.price = "1,500"; },
                    "「,」は使えない文字です", false, false},
        RefusalCase{"NoCp932Form", [](ledger::EntryForm& f) { f.item = "𠮷野家"; },
                    "「𠮷」は使えない文字です", false, false},
        RefusalCase{"MonthOutsideTheYear", [](ledger::EntryForm& f) { f.month = "00"; },
                    "月は01から12までです", false, false},
        RefusalCase{"TransferToItself",
                    [](ledger::EntryForm& f) {
                        // Index 0 is cash, the account the form already pays from.
                        f.other = 0;
                        f.otherName = "現金";
                    },
                    "同じ口座の間では振替できません", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Today is March 2026: a year or month that is not two digits would name a month before it
// and carry forward through every real month.
TEST(RegisteringBadDate, TouchesNoFile) {
    // None of these is two ASCII digits. The values are not trimmed or folded into shape where
    // that would not give two digits: a full-width ２ is still one digit, and the blank in front of
    // 25 is not dropped.
    const struct {
        const char* year;
        const char* month;
    } cases[] = {{"5", "03"},   {"２", "03"},   {" 25", "03"}, {"-5", "03"},
                 {"96x", "03"}, {"1e31", "03"}, {"25", "3"},   {"25", "１"}};
    for (const auto& c : cases) {
        // A new book for each case, so a file written by one cannot hide in the comparison of the
        // next. The months 2512 and 2603 have files, which a carry-forward from a wrongly read
        // month would alter.
        MemoryBook fake;
        fake.book.current = {"26", "03"};
        fake.files.put("G002512.d20", "\"1201繰越\",1, 10000\r\n");
        fake.files.put("G002603.d20", "\"0301繰越\",1, 10000\r\n");
        fake.files.put("Z00", " 10000 \r\n");
        const auto before = fake.files.files;
        ledger::EntryForm form = expense();
        form.year = QString::fromUtf8(c.year);
        form.month = QString::fromUtf8(c.month);
        const ledger::Registration r = ledger::registerEntry(fake.book, {"26", "03"}, form);
        EXPECT_TRUE(r.beep) << c.year << '/' << c.month;
        EXPECT_FALSE(r.message.isEmpty()) << c.year << '/' << c.month;
        EXPECT_EQ(fake.files.files, before) << c.year << '/' << c.month;
    }
}

// A month that gets its file by an entry opens with the carry-over of the next month that has
// one, so every later carry-over and the balance move by exactly the entry's amount.
TEST(RegisteringIntoAGap, MovesTheLaterHistoryByTheAmount) {
    // Before the entry both accounts hold December with 500 - 200 = 300, March opening at 300 and
    // a balance of 300. An expense of 100 in November opens that month with December's 500, after
    // which December opens at 400 and closes at 200, and March and the balance become 200 too. In
    // the third case the money arrives at 銀行, so its history moves by +100.
    const struct {
        const char* name;
        text::MonthKey entered;
        const char* code;
        const char* account;  // whose history is checked
        double moved;
    } cases[] = {
        {"expense in November", {"95", "11"}, "3", "00", -100},
        {"expense in January", {"96", "01"}, "3", "00", -100},
        {"other half of a transfer in January", {"96", "01"}, "15", "01", 100},
    };
    const QStringList later = {"9511", "9512", "9601", "9602", "9603"};
    for (const auto& c : cases) {
        MemoryBook fake;
        fake.files.put("口座名.dat", "銀行\r\n");
        for (const char* account : {"00", "01"}) {
            const QString a = QString::fromLatin1(account);
            fake.files.put("G" + a + "9512.d20", "\"1201繰越\",1, 500\r\n\"1210米\",3,200\r\n");
            fake.files.put("G" + a + "9603.d20", "\"0301繰越\",1, 300\r\n");
            fake.files.put("Z" + a, " 300 \r\n");
        }
        ledger::EntryForm form = expense();
        form.year = c.entered.year;
        form.month = c.entered.month;
        form.day = "30";
        form.code = QString::fromLatin1(c.code);
        form.price = "100";
        // The other account matters to the transfer, code 15; the two expenses carry it along
        // without using it.
        form.other = 1;
        form.otherName = "銀行";
        const QString account = QString::fromLatin1(c.account);

        // A month without a file opens with the closing balance before it, 300 here.
        const auto carryOver = [&](const QString& key) {
            const auto lines = store::readLines(fake.files, "G" + account + key + ".d20");
            // The amount is the third field of the first line. The fallback of 300 holds because
            // the files before the entry leave December closing at 300 and nothing moves after it.
            return lines ? text::valueOf(lines->front().section(u',', 2)) : 300;
        };
        std::map<QString, double> before;
        for (const QString& key : later) before[key] = carryOver(key);

        const ledger::Registration r = ledger::registerEntry(fake.book, kToday, form);
        ASSERT_FALSE(r.beep) << c.name << ' ' << r.message.toStdString();
        for (const QString& key : later) {
            // The month of the entry is left out because its own opening must not move: the entry
            // comes after it. Earlier months are left out as well, since an entry does not reach
            // back.
            if (text::calendarMonth({key.left(2), key.mid(2)}) <= text::calendarMonth(c.entered))
                continue;
            EXPECT_EQ(carryOver(key), before[key] + c.moved) << c.name << ' ' << key.toStdString();
        }
        EXPECT_EQ(*store::readBalance(fake.book.dir, account), 300 + c.moved) << c.name;
        // The path is asked for after the entry, when the file exists. Its first line has to be
        // the carry-over line; one that began with the entry itself would start the month from
        // nothing.
        const auto opened =
            store::readLines(fake.files, store::monthFilePath(fake.book.dir, account, c.entered));
        ASSERT_TRUE(opened) << c.name;
        EXPECT_TRUE(opened->front().contains(u"01繰越")) << c.name;
    }
}

// A transfer is booked on both sides or not at all.
struct HalfFailureCase {
    const char* name;
    const char* failingPath;
};

void PrintTo(const HalfFailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The failure is placed on the side of 銀行, so what has to be undone includes cash's own line and
// balance, not just the file that failed.
class TransferHalfFails : public Registering,
                          public testing::WithParamInterface<HalfFailureCase> {};

// 銀行 had no files at the start, so equality with the earlier state also means that none created on
// the way may remain. The item is not cleared, and the user can register the same form again.
TEST_P(TransferHalfFails, FirstHalfIsUndone) {
    const auto before = fake.files.files;
    const QString failing = QString::fromLatin1(GetParam().failingPath);
    fake.files.failingWrites.insert(failing);
    const ledger::Registration r = ledger::registerEntry(fake.book, kToday, transfer());
    EXPECT_TRUE(r.beep);
    EXPECT_TRUE(r.message.contains(failing)) << r.message.toStdString();
    EXPECT_FALSE(r.clearItem);
    EXPECT_EQ(fake.files.files, before);
}

INSTANTIATE_TEST_SUITE_P(Writes, TransferHalfFails,
                         testing::Values(HalfFailureCase{"OtherMonthFile", "G019603.d20"},
                                         HalfFailureCase{"OtherBalanceFile", "Z01"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A day typed as one digit is written as two, so that the date sort, the grid and the search
// read the day the user meant; full-width digits are folded first.
TEST_F(Registering, DayIsWrittenAsTwoDigits) {
    const struct {
        const char* typed;
        const char* head;
    } cases[] = {{"1", "0301"},  {"１", "0301"}, {"9", "0309"},   {" 7 ", "0307"},
                 {"07", "0307"}, {"31", "0331"}, {"３１", "0331"}};
    for (const auto& c : cases) {
        // Puts the month, the balance and the account list back, as each pass appends a line.
        // Without it the second case would find the first one's entry in the file.
        SetUp();
        ledger::EntryForm form = expense();
        form.day = QString::fromUtf8(c.typed);
        const ledger::Registration r = ledger::registerEntry(fake.book, kToday, form);
        EXPECT_FALSE(r.beep) << c.typed << ' ' << r.message.toStdString();
        EXPECT_EQ(fake.files.text("G009603.d20"),
                  "\"0301繰越\",1, 5000\r\n\"" + QString::fromLatin1(c.head) + "パン\",3,1500\r\n")
            << c.typed;
    }
}

// The code is written as the number it is, so that a transfer's code is always "15" or "16".
TEST_F(Registering, CodeIsWrittenAsItsNumber) {
    // Other code compares the code as text, so 03 and 3 must not both get into a file. Blanks and
    // full-width digits are accepted on input and disappear in what is written.
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {{"3", "3"}, {"３", "3"}, {"03", "3"}, {" 3", "3"}};
    for (const auto& c : cases) {
        SetUp();
        ledger::EntryForm form = expense();
        form.code = QString::fromUtf8(c.typed);
        const ledger::Registration r = ledger::registerEntry(fake.book, kToday, form);
        EXPECT_FALSE(r.beep) << c.typed << ' ' << r.message.toStdString();
        EXPECT_EQ(fake.files.text("G009603.d20"), "\"0301繰越\",1, 5000\r\n\"0312パン\"," +
                                                      QString::fromLatin1(c.written) + ",1500\r\n")
            << c.typed;
    }
}

// A day that is not 1 to 31, a code that is not 1 to 16 and a head that ends in 繰越 (which
// the next carry-forward would take for the carry-over line) are refused before anything
// is written; the item stays in the form.
INSTANTIATE_TEST_SUITE_P(
    Heads, RegisteringRefuses,
    testing::Values(RefusalCase{"DayZero", [](ledger::EntryForm& f) { f.day = "0"; },
                                "日「0」は1から31までの日ではありません", false, false},
                    RefusalCase{"DayDoubleZero", [](ledger::EntryForm& f) { f.day = "00"; },
                                "日「00」は1から31までの日ではありません", false, false},
                    RefusalCase{"Day32", [](ledger::EntryForm& f) { f.day = "32"; },
                                "日「32」は1から31までの日ではありません", false, false},
                    RefusalCase{"FullWidthDay32", [](ledger::EntryForm& f) { f.day = "３２"; },
                                "日「３２」は1から31までの日ではありません", false, false},
                    RefusalCase{"ThreeDigitDay", [](ledger::EntryForm& f) { f.day = "012"; },
                                "日「012」は1から31までの日ではありません", false, false},
                    RefusalCase{"LetterInDay", [](ledger::EntryForm& f) { f.day = "1a"; },
                                "日「1a」は1から31までの日ではありません", false, false},
                    RefusalCase{"SignedDay", [](ledger::EntryForm& f) { f.day = "-1"; },
                                "日「-1」は1から31までの日ではありません", false, false},
                    RefusalCase{"Code0", [](ledger::EntryForm& f) { f.code = "0"; },
                                "項目の番号「0」は1から16ではありません", false, false},
                    RefusalCase{"Code17", [](ledger::EntryForm& f) { f.code = "17"; },
                                "項目の番号「17」は1から16ではありません", false, false},
                    RefusalCase{"CodeNotANumber", [](ledger::EntryForm& f) { f.code = "abc"; },
                                "項目の番号「abc」は1から16ではありません", false, false},
                    RefusalCase{"CodeWithAFraction", [](ledger::EntryForm& f) { f.code = "3.5"; },
                                "項目の番号「3.5」は1から16ではありません", false, false},
                    RefusalCase{"NegativeCode", [](ledger::EntryForm& f) { f.code = "-1"; },
                                "項目の番号「-1」は1から16ではありません", false, false},
                    RefusalCase{"ItemEndingInCarryOver",
                                [](ledger::EntryForm& f) {
                                    // The base form is a transfer, whose head ends in the other
                                    // account's name. An ordinary code makes the item the end of
                                    // the head, so it is the item that is tested.
                                    f.code = "1";
                                    f.item = "前月繰越";
                                },
                                "「前月繰越」は「繰越」で終わるため繰越の行と見分けられません。"
                                "別の名前にしてください",
                                false, false},
                    RefusalCase{"ItemCarryOverWithBlanksAfter",
                                [](ledger::EntryForm& f) {
                                    // The full-width blank at the end is dropped before the check;
                                    // otherwise the head would end in a blank and pass. The
                                    // message shows the item without it.
                                    f.code = "3";
                                    f.item = "繰越　";
                                },
                                "「繰越」は「繰越」で終わるため繰越の行と見分けられません。"
                                "別の名前にしてください",
                                false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A transfer's heads end with the other account's name: one that ends in 繰越 is refused
// on either side.
TEST_F(Registering, TransferWithAnAccountNameEndingInCarryOverIsRefused) {
    // Account 1 now bears this name in the list, and the head quoted in the message is formed with
    // it. The item the user typed is harmless here; the account name alone causes the refusal.
    fake.files.put("口座名.dat", "次期繰越\r\n");
    const auto before = fake.files.files;
    const ledger::Registration out = ledger::registerEntry(fake.book, kToday, transfer());
    EXPECT_TRUE(out.beep);
    EXPECT_EQ(out.message,
              "「振替>次期繰越」は「繰越」で終わるため繰越の行と見分けられません。"
              "別の名前にしてください");
    // Here the line in the form's own account would be 振替<現金, which is acceptable. It is the other
    // half, written to cash, that would end in 繰越, so both heads must be checked before either is
    // written.
    ledger::EntryForm in = transfer();
    in.code = "16";
    in.account = 1;
    in.other = 0;
    in.otherName = "現金";
    EXPECT_TRUE(ledger::registerEntry(fake.book, kToday, in).beep);  // 振替>次期繰越 in cash
    EXPECT_EQ(fake.files.files, before);
}

// What the window's registering, the command line's add and the statement import all pass
// through: a head whose day is broken or that ends in 繰越 is never written.
TEST_F(Registering, BookingRefusesAHeadItCouldNotReadBack) {
    // A head is the month, a two-digit day and the item in one string. 031給料 has one digit for the
    // day, 0332給料 has day 32, 03 has no day at all, and the last two end in 繰越. The -1 says that
    // there is no other account.
    const auto before = fake.files.files;
    for (const char* head : {"031給料", "0332給料", "03", "0312前月繰越", "0312繰越"}) {
        const ledger::Registration r = ledger::bookEntry(
            fake.book, kToday, {0, kToday, {QString::fromUtf8(head), "1", "100"}, -1});
        EXPECT_TRUE(r.beep) << head;
        EXPECT_FALSE(r.message.isEmpty()) << head;
    }
    EXPECT_EQ(fake.files.files, before);
    // 繰越 inside an item is no carry-over.
    EXPECT_FALSE(
        ledger::bookEntry(fake.book, kToday, {0, kToday, {"0312繰越金の利息", "1", "100"}, -1})
            .beep);
}

}  // namespace
