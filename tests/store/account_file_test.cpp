#include "store/account_file.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace store {
namespace {

// Both account boxes list the same entries, so the position chosen in either is the line
// number of the account in the list, whatever the lines hold.
TEST(AccountBoxEntries, PositionIsTheLineNumber) {
    const struct {
        const char* name;
        const char* list;
        const char* chosen;
        int account;
    } cases[] = {
        {"empty line", "銀行\r\n\r\n郵便\r\n", "郵便", 3},
        {"line of blanks", "銀行\r\n  \r\n郵便\r\n", "郵便", 3},
        {"last line without CR LF", "銀行\r\n郵便", "郵便", 2},
        {"quoted name", "\"銀行\"\r\n郵便\r\n", "郵便", 2},
        {"name with a comma", "銀行,本店\r\n郵便\r\n", "郵便", 2},
    };
    for (const auto& c : cases) {
        support::MemoryFileSystem files;
        files.put("口座名.dat", QString::fromUtf8(c.list));
        const auto entries = readAccountBoxEntries({&files, {}});
        ASSERT_TRUE(entries) << c.name;
        EXPECT_EQ(entries->front(), "現金") << c.name;
        EXPECT_EQ(entries->indexOf(QString::fromUtf8(c.chosen)), c.account) << c.name;
        EXPECT_EQ(entries->size() - 1, readAccountNames({&files, {}})->size()) << c.name;
    }
}

TEST(AccountBoxEntries, MissingListGivesNothing) {
    support::MemoryFileSystem files;
    EXPECT_FALSE(readAccountBoxEntries({&files, {}}));
}

}  // namespace
}  // namespace store
