/*
 * Puts month files into an in-memory file system, searches them backwards from a given month and
 * compares the lines listed. Each row of the table becomes one test, and its By value chooses the
 * search by item or by price. An item search ends with a total, even when nothing matches; a price
 * search has no total and answers 該当なし when it finds nothing.
 */
#include "ledger/reports/search.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"
#include "support/printers.h"

namespace ledger {
namespace {

enum class By { Item, Price };

struct SearchCase {
    const char* name;
    // In G029602.d20 the digits are account 02, year 96 and month 02. The ending D20 is found as
    // well as d20.
    std::vector<std::pair<const char*, const char*>> files;  // name, content
    // The search covers twelve months counting this one: from 00/01 it goes back through 99/12 to
    // 99/02, so files of 99/01 and of the later 00/02 are not listed.
    text::MonthKey newest;
    By by;
    const char* answer;
    // Within a month the lower account number comes first. An amount that is not negative has a
    // space where the minus would stand. The total adds signed amounts, carry-over included: 5000
    // - 1500 + 7 gives 3507.
    QStringList expected;
};

const text::MonthKey kMarch96{"96", "03"};

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, ListsMatchesNewestMonthFirst) {
    const SearchCase& c = GetParam();
    support::MemoryFileSystem fs;
    for (const auto& [name, content] : c.files)
        fs.put(QStringLiteral("d/") + QString::fromUtf8(name), QString::fromUtf8(content));
    // The prefix is joined directly to the file name, so it needs the same closing slash as the
    // names put above.
    const store::DataDir dir{&fs, QStringLiteral("d/")};
    const QString answer = QString::fromUtf8(c.answer);
    const QStringList lines = c.by == By::Item ? searchByItem(dir, c.newest, answer)
                                               : searchByPrice(dir, c.newest, answer);
    EXPECT_EQ(lines, c.expected);
}

// An item matches anywhere in the quoted text, date included: 03 finds both 0312パン and 0203パン.
const SearchCase kCases[] = {
    {"ItemInTwoAccountsAndTwoMonths",
     {{"G029602.d20", "\"0201繰越\",1, 0\r\n\"0220パン\",3,2000\r\n"},
      {"G009603.d20", "\"0301繰越\",1, 5000\r\n\"0312パン\",3,1500\r\n\"0313牛乳\",3,200\r\n"}},
     kMarch96,
     By::Item,
     "パン",
     {" 0312パン( 1500)", " 0220パン( 2000)", "計＝\\3500"}},
    {"ItemFoundNowhereGivesTheZeroTotal",
     {{"G009603.d20", "\"0312パン\",3,1500\r\n"}},
     kMarch96,
     By::Item,
     "米",
     {"計＝\\0"}},
    {"DigitsMatchTheDateAndTheCarryOverCounts",
     {{"G009603.d20", "\"0301繰越\",1, 5000\r\n\"0312パン\",3,-1500\r\n"},
      {"G009602.d20", "\"0203パン\",3,7\r\n"}},
     kMarch96,
     By::Item,
     "03",
     {" 0301繰越( 5000)", " 0312パン(-1500)", " 0203パン( 7)", "計＝\\3507"}},
    {"TransferFoundByTheOtherAccountsName",
     {{"G019603.d20", "\"0325貯金<現金\",16,3000\r\n"},
      {"G009603.d20", "\"0325貯金>銀行\",15,3000\r\n"}},
     kMarch96,
     By::Item,
     "銀行",
     {" 0325貯金>銀行( 3000)", "計＝\\3000"}},
    {"YearZeroWrapsToNinetyNineAndTheThirteenthMonthIsLeftOut",
     {{"G000001.d20", "\"0105x\",2,1\r\n"},
      {"G009912.D20", "\"1205x\",2,2\r\n"},
      {"G009902.d20", "\"0205x\",2,3\r\n"},
      {"G329901.d20", "\"0105x\",2,4\r\n"},
      {"G000002.d20", "\"0205x\",2,5\r\n"}},
     {"00", "01"},
     By::Item,
     "x",
     {" 0105x( 1)", " 1205x( 2)", " 0205x( 3)", "計＝\\6"}},
    {"FileCutShortKeepsTheLinesBeforeAndTheNextAccountIsRead",
     {{"G009603.d20", "\"0301パン\",3,100\r\n\"0302パン\",3"},
      {"G019603.d20", "\"0303パン\",3,200\r\n"}},
     kMarch96,
     By::Item,
     "パン",
     {" 0301パン( 100)", " 0303パン( 200)", "計＝\\300"}},
    {"ItemMatchesWholeCharactersOnly",  // ′J越 holds the bytes of 繰越 from its second byte on
     {{"G009603.d20", "\"0312′J越\",3,100\r\n\"0313繰越し\",3,50\r\n"}},
     kMarch96,
     By::Item,
     "繰越",
     {" 0313繰越し( 50)", "計＝\\50"}},
    {"PriceEqualsTheAmount",
     {{"G009603.d20", "\"0301繰越\",1,1500\r\n\"0312パン\",3, 1500.0\r\n\"0313牛乳\",3,150\r\n"}},
     kMarch96,
     By::Price,
     "1500",
     {" 0301繰越( 1500)", " 0312パン( 1500)"}},
    {"PriceWithACommaSearchesTheDigitsBeforeIt",
     {{"G009603.d20", "\"0312パン\",3,1500\r\n\"0314ガム\",3,1\r\n"}},
     kMarch96,
     By::Price,
     "1,500",
     {" 0314ガム( 1)"}},
    // Typed with the input method on, as registering takes it: not 0, which lists every
    // 0-yen line.
    {"FullWidthPriceIsReadAsItsDigits",
     {{"G009603.d20", "\"0301繰越\",1, 0\r\n\"0312パン\",3,1500\r\n\"0313券\",3,0\r\n"}},
     kMarch96,
     By::Price,
     "１５００",
     {" 0312パン( 1500)"}},
    {"FullWidthSignAndPoint",
     {{"G009603.d20", "\"0312返金\",3,-2.5\r\n\"0313券\",3,0\r\n"}},
     kMarch96,
     By::Price,
     "－２．５",
     {" 0312返金(-2.5)"}},
    {"PriceFoundNowhere",
     {{"G009603.d20", "\"0312パン\",3,1500\r\n"}},
     kMarch96,
     By::Price,
     "999",
     {"該当なし"}},
};

// GoogleTest wants unique names of ASCII letters and digits here, so a new case must keep its name
// to that.
INSTANTIATE_TEST_SUITE_P(Books, SearchTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ledger
