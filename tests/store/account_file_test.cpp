#include "store/account_file.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace {

// The other-account box reads the account list field by field: quotes and blanks go, a comma
// ends a name as a line end does.
TEST(OtherAccountNames, FollowTheFieldReadingRules) {
    support::MemoryFileSystem files;
    files.put("口座名.dat", "\"銀行\" \r\n  郵便,信金\r\n\r\nカード\r\n");
    const auto names = store::readOtherAccountNames({&files, {}});
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, QStringList({"現金", "銀行", "郵便", "信金", "カード"}));
}

TEST(OtherAccountNames, MissingListGivesNothing) {
    support::MemoryFileSystem files;
    EXPECT_FALSE(store::readOtherAccountNames({&files, {}}));
}

}  // namespace
