#include "cli_support.h"

namespace {

using support::cp932;

// October's cash and an account without a name beside the golden book, with heads that a
// table must widen, replace or keep apart: a backslash, a tab, a line break inside the quotes,
// no date in front, half-width kana, a lead byte without its trail, amounts that are no
// whole number below 10^15.
struct AwkwardBook : support::CliBook {
    AwkwardBook() {
        dir.write(QStringLiteral("G002610.d20"),
                  cp932(QStringLiteral("\"1001繰越\",1,0\r\n"
                                       "\"1003パン\\特売\",3,300\r\n"
                                       "\"1004パン\t袋\",3,1.5\r\n"
                                       "\"パンだけ\",3,-200\r\n"
                                       "\"1005ﾊﾟﾝ粉パン\",3,1000000000000000\r\n"
                                       "\"1006パン\r\n続き\",3,100000000000000000000\r\n")) +
                      cp932(QStringLiteral("\"1007パン")) + "\x81\",3,-0\r\n");
        dir.write(QStringLiteral("G032610.d20"),
                  cp932(QStringLiteral("\"1008メロンパン\",3,99\r\n")));
    }
};

struct SearchCase {
    const char* label;
    std::vector<std::string> arguments;
    const char* golden;  // the output's file in tests/data/cli_search_awkward/
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.label;
}

class CliSearchAwkward : public testing::TestWithParam<SearchCase> {};

TEST_P(CliSearchAwkward, ListsTheHeadsAsTheListingShowsThem) {
    const SearchCase& c = GetParam();
    AwkwardBook book;
    const support::CliRun run = book.run(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(support::goldenDifference(QByteArray::fromStdString(run.out),
                                        QStringLiteral("cli_search_awkward"),
                                        QString::fromUtf8(c.golden)),
              QString());
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CliSearchAwkward,
    testing::Values(SearchCase{"ItemTable", {"search", "item", "パン"}, "table"},
                    SearchCase{"ItemTsv", {"search", "item", "パン", "--format", "tsv"}, "tsv"},
                    SearchCase{"ItemJson", {"search", "item", "パン", "--format", "json"}, "json"},
                    SearchCase{"PriceTable", {"search", "price", "300"}, "price_table"},
                    SearchCase{"PriceNowhere", {"search", "price", "301"}, "price_none"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
