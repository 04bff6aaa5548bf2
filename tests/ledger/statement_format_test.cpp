/*
 * Fixes how the text of a bank or card statement is read: bytes become text, text becomes CSV
 * rows, and single cells become dates or yen amounts. The accepted and refused forms of dates and
 * amounts stand in tables, each entry a named test of its own. Input that does not fit a form as a
 * whole gives no value instead of a partial one.
 */
#include "ledger/import/statement_format.h"

#include <gtest/gtest.h>

#include "support/cp932_bytes.h"
#include "support/printers.h"

namespace {

struct DateCase {
    const char* label;
    const char* text;
    QDate date;  // invalid: not a date
};

class StatementDate : public testing::TestWithParam<DateCase> {};

// The fixed day keeps forms without a year independent of the clock. They take the latest such
// date that is not after it: 12/20 is in 2026, 12/21 falls back to 2025, and 2/29 goes back to
// 2024, the last year that had the day.
TEST_P(StatementDate, ReadsTheFormsOfStatements) {
    // Days without their year are read on this day.
    const auto date = ledger::statementDate(QString::fromUtf8(GetParam().text), {2026, 12, 20});
    // An optional holding an invalid QDate is not equal to nullopt, so a reader that returned one
    // for bad text would fail here.
    if (GetParam().date.isValid())
        EXPECT_EQ(date, std::optional(GetParam().date));
    else
        EXPECT_EQ(date, std::nullopt);
}

// Era years count from 1: Reiwa adds 2018, so R08 is 2026 and 元年 is 2019; Heisei adds 1988, so H30
// is 2018. Year 0 is refused, and so is a two-digit year without an era letter. The day must exist
// in its month, which 2026/11/31 and 2026/02/29 do not.
INSTANTIATE_TEST_SUITE_P(
    Forms, StatementDate,
    testing::Values(DateCase{"Slashes", "2026/12/05", {2026, 12, 5}},
                    DateCase{"Hyphens", "2026-12-05", {2026, 12, 5}},
                    DateCase{"Dots", "2026.12.05", {2026, 12, 5}},
                    DateCase{"EightDigits", "20261205", {2026, 12, 5}},
                    DateCase{"Kanji", "2026年12月5日", {2026, 12, 5}},
                    DateCase{"OneDigitMonthAndDay", " 2026/1/5 ", {2026, 1, 5}},
                    DateCase{"FullWidthDigits", "２０２６／１２／０５", {2026, 12, 5}},
                    DateCase{"LeapDay", "2028/02/29", {2028, 2, 29}},
                    DateCase{"DayTheMonthLacks", "2026/11/31", {}},
                    DateCase{"NoLeapDay", "2026/02/29", {}},
                    DateCase{"ThirteenthMonth", "20261305", {}},
                    DateCase{"ReiwaLetter", "R08.12.15", {2026, 12, 15}},
                    DateCase{"ReiwaKanji", "令和8年12月15日", {2026, 12, 15}},
                    DateCase{"ReiwaFirstYear", "令和元年5月1日", {2019, 5, 1}},
                    DateCase{"HeiseiLetter", "H30/1/5", {2018, 1, 5}},
                    DateCase{"HeiseiKanji", "平成31年4月30日", {2019, 4, 30}},
                    DateCase{"FullWidthEra", "Ｒ０８．１２．１５", {2026, 12, 15}},
                    DateCase{"YearlessThisYear", "12月10日", {2026, 12, 10}},
                    DateCase{"YearlessToday", "12/20", {2026, 12, 20}},
                    DateCase{"YearlessAfterTodayIsLastYear", "12/21", {2025, 12, 21}},
                    DateCase{"YearlessLeapDay", "2/29", {2024, 2, 29}},
                    DateCase{"EraYearZero", "R00.12.15", {}},
                    DateCase{"TwoDigitYear", "26/12/05", {}}, DateCase{"Header", "ご利用日", {}},
                    DateCase{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.label); });

struct AmountCase {
    const char* label;
    const char* text;
    // Zero is a valid amount, so only the empty optional can mean that the text was refused.
    std::optional<double> amount;
};

class StatementAmount : public testing::TestWithParam<AmountCase> {};

// The doubles are compared exactly, which works because whole yen of this size have no rounding
// error.
TEST_P(StatementAmount, ReadsYenAsStatementsWriteIt) {
    EXPECT_EQ(ledger::statementAmount(QString::fromUtf8(GetParam().text)), GetParam().amount);
}

// A minus, a triangle or a pair of parentheses makes the amount negative, but only one of them may
// appear: (-1,980) and -¥-100 are refused. Each comma must be followed by exactly three digits, so
// 1,98 and 12,3456 fail instead of being read as 198 and 123456.
INSTANTIATE_TEST_SUITE_P(
    Forms, StatementAmount,
    testing::Values(
        AmountCase{"Plain", "1980", 1980}, AmountCase{"Grouped", "1,980", 1980},
        AmountCase{"Millions", "1,234,567", 1234567}, AmountCase{"YenSign", "¥1,980", 1980},
        AmountCase{"FullWidthYenSign", "￥1,980", 1980},
        AmountCase{"BackslashAsCp932ShowsYen", "\\1,980", 1980},
        AmountCase{"YenAfter", "1,980円", 1980}, AmountCase{"FullWidthMinus", "－1,980", -1980},
        AmountCase{"Minus", "-1980", -1980}, AmountCase{"Triangle", "△1,980", -1980},
        AmountCase{"BlackTriangle", "▲500", -500},
        AmountCase{"MinusAfterYenSign", "¥-1,980", -1980},
        AmountCase{"FullWidthDigits", "１，９８０", 1980}, AmountCase{"Zero", "0", 0},
        AmountCase{"MathMinus", "−1,980", -1980}, AmountCase{"Parenthesised", "(1,980)", -1980},
        AmountCase{"FullWidthParentheses", "（１，９８０）", -1980},
        AmountCase{"SignInParentheses", "(-1,980)", std::nullopt},
        AmountCase{"BrokenGroup", "1,98", std::nullopt},
        AmountCase{"LongGroup", "12,3456", std::nullopt},
        AmountCase{"TwoSigns", "-¥-100", std::nullopt},
        AmountCase{"Fraction", "19.80", std::nullopt}, AmountCase{"Kanji", "二百", std::nullopt},
        AmountCase{"Empty", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(DecodeStatement, DetectsUtf8AndFallsBackToCp932) {
    const QByteArray utf8 = "日付,品目\r\n";
    const QByteArray cp932 = support::cp932("日付,品目\r\n");
    // Four readings must give exactly this text, so the byte order mark has to be gone: left in,
    // it would stick to the first heading, 日付.
    const QString text = QStringLiteral("日付,品目\r\n");
    using ledger::StatementEncoding;
    EXPECT_EQ(ledger::decodeStatement(utf8, StatementEncoding::Detect), text);
    // After the byte order mark of UTF-8.
    EXPECT_EQ(ledger::decodeStatement("\xef\xbb\xbf" + utf8, StatementEncoding::Detect), text);
    EXPECT_EQ(ledger::decodeStatement(cp932, StatementEncoding::Detect), text);
    EXPECT_EQ(ledger::decodeStatement(cp932, StatementEncoding::Cp932), text);
    // The first CP932 byte of 日, 0x93, cannot begin a UTF-8 character. That failure is what lets
    // detection fall back to CP932, and a caller who insists on UTF-8 gets nothing.
    EXPECT_EQ(ledger::decodeStatement(cp932, StatementEncoding::Utf8), std::nullopt);
    // A character cut off at the end is no UTF-8.
    EXPECT_EQ(ledger::decodeStatement(utf8 + "\xe6\x97", StatementEncoding::Utf8), std::nullopt);
}

TEST(ParseCsv, QuotedFieldsAndLineNumbers) {
    // The input mixes CR LF with bare LF as row ends, and its last row has no line end at all.
    const auto rows =
        ledger::parseCsv(QStringLiteral("日付,店,金額\r\n"
                                        "2026/12/05, \"A,B\" ,\"1,980\"\r\n"
                                        "\r\n"
                                        "2026/12/06,\"say \"\"hi\"\"\",\"two\nlines\"\n"
                                        "2026/12/07,,\n"
                                        ",\r\n"
                                        "last"));
    // Eight lines make six rows: the blank one gives none, and a quoted line break joins two.
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].line, 1);
    EXPECT_EQ(rows[1].line, 2);
    // Spaces around the quotes are dropped, while commas inside them belong to the field.
    EXPECT_EQ(rows[1].fields, QStringList({"2026/12/05", "A,B", "1,980"}));
    EXPECT_EQ(rows[2].line, 4);  // the blank line holds no row
    // A doubled quote stands for one, and a line break inside quotes stays in the field.
    EXPECT_EQ(rows[2].fields, QStringList({"2026/12/06", "say \"hi\"", "two\nlines"}));
    EXPECT_EQ(rows[3].line, 6);
    // Empty fields are kept, even after a closing comma, so later columns do not shift.
    EXPECT_EQ(rows[3].fields, QStringList({"2026/12/07", "", ""}));
    // A lone comma is two empty fields and, unlike a blank line, still a row.
    EXPECT_EQ(rows[4].fields, QStringList({"", ""}));
    EXPECT_EQ(rows[5].line, 8);
    EXPECT_EQ(rows[5].fields, QStringList({"last"}));
}

}  // namespace
