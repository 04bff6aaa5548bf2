/*
 * Checks that a balance file holds one line, the balance and CR LF, that reading takes its first
 * field as a number, and that a text already there is not written again. The first test writes
 * real files through PosixFileSystem; the second counts writes.
 */
#include "store/balance_file.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace store {
namespace {

TEST(BalanceFile, WrittenAsNumberLineAndReadByFirstField) {
    support::TempDataDir data;
    PosixFileSystem fs;
    const DataDir dir = data.dataDir(fs);

    EXPECT_EQ(readBalance(dir, "00"), std::nullopt);
    ASSERT_TRUE(writeBalance(dir, "00", 0));
    // A number gets a sign place in front and a blank behind, so 0 becomes " 0 "; writeBalanceText
    // puts its text in as it stands.
    EXPECT_EQ(data.read("Z00"), QByteArray(" 0 \r\n"));
    ASSERT_TRUE(writeBalance(dir, "03", -1250.5));
    EXPECT_EQ(data.read("Z03"), QByteArray("-1250.5 \r\n"));
    EXPECT_EQ(readBalance(dir, "03"), -1250.5);
    ASSERT_TRUE(writeBalanceText(dir, "04", "1500"));
    EXPECT_EQ(data.read("Z04"), QByteArray("1500\r\n"));

    for (const char* bytes : {" 1200 \r\n", "\"1200\"\r\n", "1200,x\r\n", "1200"}) {
        data.write("Z05", bytes);
        EXPECT_EQ(readBalance(dir, "05"), 1200) << bytes;
    }
}

// Showing the current month writes its balance; unchanged, the file is not touched.
TEST(BalanceFile, SameShownBalanceIsNotWrittenAgain) {
    support::TempDataDir data;
    support::FaultyFileSystem fs;
    const DataDir dir = data.dataDir(fs);

    ASSERT_TRUE(writeBalanceText(dir, "04", "1500"));
    ASSERT_TRUE(writeBalanceText(dir, "04", "1500"));
    EXPECT_EQ(fs.writes(), 1);
    ASSERT_TRUE(writeBalanceText(dir, "04", "1600"));
    EXPECT_EQ(fs.writes(), 2);
    // The value is the same but the bytes differ, so the file is written: bytes decide, not the
    // number.
    data.write("Z04", " 1600 \r\n");
    ASSERT_TRUE(writeBalanceText(dir, "04", "1600"));
    EXPECT_EQ(data.read("Z04"), QByteArray("1600\r\n"));
}

}  // namespace
}  // namespace store
