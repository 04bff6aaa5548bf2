#include "ledger/book_change.h"

#include <gtest/gtest.h>

#include "store/journal_file.h"
#include "support/memory_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;

class BookChangeTest : public testing::Test {
protected:
    void SetUp() override {
        dir.file("G009602.d20") = carryLine("02", " 100") + "\"0210a\",3,40\r\n";
        dir.file("G009603.d20") = carryLine("03", " 60") + "\"0310b\",3,10\r\n";
        dir.file("Z00") = " 50 \r\n";
    }
    Book book() { return {dir.dir, {"96", "03"}}; }

    support::MemoryDataDir dir;
};

// What a crash left: the journal names the month as it was, and the month and the chain
// after it were half changed.
TEST_F(BookChangeTest, RecoveryPutsBackWhatACrashLeftHalfDone) {
    const auto before = dir.fs.files;
    const store::Journal journal{
        {"96", "03"},
        {{"00", {"96", "02"}}},
        {{"G009602.d20", before.value("d/G009602.d20")}, {"G019602.d20", std::nullopt}}};
    dir.file("mozura.jnl") = store::journalBytes(journal);
    dir.file("G009602.d20") += "\"0211c\",3,5\r\n";
    dir.file("G019602.d20") = "new";
    dir.file("G009603.d20") = carryLine("03", " 55") + "\"0310b\",3,10\r\n";

    ASSERT_TRUE(recoverBook(dir.dir));
    EXPECT_EQ(dir.fs.files, before);
    ASSERT_TRUE(recoverBook(dir.dir));
    EXPECT_EQ(dir.fs.files, before);
}

TEST_F(BookChangeTest, AJournalThatCannotBeReadStaysAndIsReported) {
    dir.file("mozura.jnl") = "MOZURA JOURNAL 1\nC\n2:96\n";
    const auto before = dir.fs.files;
    EXPECT_EQ(recoverBook(dir.dir).message, "mozura.jnlが読めません");
    EXPECT_EQ(dir.fs.files, before);
    // No command runs over it.
    BookChange change;
    change.carries.push_back({"00", {"96", "02"}});
    EXPECT_FALSE(applyChange(book(), change));
    EXPECT_EQ(dir.fs.files, before);
}

TEST_F(BookChangeTest, ADataDirectoryNameWithANulIsRefused) {
    support::MemoryFileSystem fs;
    const store::DataDir nul{&fs, QStringLiteral("da") + QChar(0) + QStringLiteral("ta/")};
    EXPECT_EQ(recoverBook(nul).message, "mozu.envのデータフォルダ名に使えない文字があります");
}

// A file that cannot be examined is an error, never taken for a missing one to create.
TEST_F(BookChangeTest, AnUnexaminableFileEndsTheChangeBeforeAnyWrite) {
    dir.fs.unexaminable.insert("d/G009603.d20");
    const auto before = dir.fs.files;
    BookChange change;
    change.files.push_back({"d/G009602.d20", [](const auto& old) { return *old + "x"; }});
    change.carries.push_back({"00", {"96", "02"}});
    EXPECT_EQ(applyChange(book(), change).message, "G009603.d20が読めません");
    EXPECT_EQ(dir.fs.files, before);
}

TEST(BookChangeOnDisk, RecoveryRemovesLeftoverTemporaries) {
    support::TempDataDir data;
    store::PosixFileSystem fs;
    data.write(".mozura-Ab12Cd", "half");
    data.write("Z00", " 0 \r\n");
    ASSERT_TRUE(recoverBook(data.dataDir(fs)));
    EXPECT_EQ(data.entries(), QStringList{"Z00"});
}

}  // namespace
}  // namespace ledger
