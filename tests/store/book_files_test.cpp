/*
 * Runs a table of file names through two predicates: isBookFileName, which accepts the book's own
 * files, and isMonthFileName, which accepts the month files among them. Each row gives both
 * expected answers, and a month file is a book file too.
 */
#include "store/book_files.h"

#include <gtest/gtest.h>

namespace store {
namespace {

// Which names in the data directory are the book's files.
TEST(BookFileNames, OnlyTheBooksOwnNamesInEitherCase) {
    struct Case {
        const char* name;
        const char16_t* file;
        bool book;
        bool month;
    };
    // A month file is G, six digits and .d20; a balance file is Z and two digits; letter case
    // doesn't count. The refused names miss by little: G00960 has five digits, Z000 three. "Z00\n"
    // matters because a regular expression ending in $ would accept a final line feed.
    const Case cases[] = {
        {"month file", u"G009603.d20", true, true},
        {"month file in lower case", u"g019912.D20", true, true},
        {"balance file", u"Z00", true, false},
        {"balance file in lower case", u"z31", true, false},
        {"category list", u"menuna.dat", true, false},
        {"category list in upper case", u"MENUNA.DAT", true, false},
        {"account names", u"口座名.dat", true, false},
        {"budget", u"Yosan.d20", true, false},
        {"grand totals", u"全合計.dat", true, false},
        {"graph scale", u"g倍率.DAT", true, false},
        {"record of imported statement rows", u"取込記録.dat", true, false},
        {"recurring entries", u"定期.dat", true, false},
        {"month file with a short number", u"G00960.d20", false, false},
        {"month file with full-width digits", u"G００９６０３.d20", false, false},
        {"month file of another extension", u"G009603.d21", false, false},
        {"month file without its point", u"G009603_d20", false, false},
        {"balance file with a letter", u"Z0a", false, false},
        {"balance file with three digits", u"Z000", false, false},
        {"temporary file", u".mozura-Ab12Cd", false, false},
        {"journal", u"mozura.jnl", false, false},
        {"name with a trailing line feed", u"Z00\n", false, false},
        {"empty name", u"", false, false},
    };
    for (const Case& c : cases) {
        const QString file = QString::fromUtf16(c.file);
        EXPECT_EQ(isBookFileName(file), c.book) << c.name;
        EXPECT_EQ(isMonthFileName(file), c.month) << c.name;
    }
}

}  // namespace
}  // namespace store
