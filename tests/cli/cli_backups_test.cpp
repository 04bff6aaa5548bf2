#include "cli_support.h"
#include "ledger/change/backups.h"
#include "store/directory_lock.h"
#include "store/journal_file.h"

namespace {

using support::CliBook;

TEST(CliBackups, ACommandThatChangesTheBookFindsTheDaysSnapshotTaken) {
    CliBook book;
    const auto before = book.files();
    EXPECT_EQ(book.run({"balances"}).status, 0);
    EXPECT_FALSE(QDir(book.dir.path("backup")).exists());
    EXPECT_EQ(book.run({"balances", "--register"}).status, 0);
    EXPECT_EQ(support::filesOf(book.dir.path("backup/20261220/")), before);
    EXPECT_NE(book.files(), before);
}

TEST(CliBackups, ListsNewestFirstAndRestoresOnlyWithYes) {
    CliBook book;
    const store::DataDir dir{&book.fs, book.dir.prefix()};
    ASSERT_TRUE(ledger::takeSnapshot(dir, "20261219"));
    ASSERT_TRUE(ledger::takeSnapshot(dir, "20261220-093000"));
    const support::CliRun listed = book.run({"backups"});
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(QString::fromStdString(listed.out),
              QString::fromUtf8(support::goldenBytes("cli_backups", "stdout")));

    const auto kept = book.files();
    ASSERT_TRUE(book.fs.replace(book.dir.path("Z00"), " 1 \r\n"));
    const auto changed = book.files();
    const support::CliRun asked = book.run({"restore", "20261219"});
    EXPECT_EQ(asked.status, 1);
    EXPECT_NE(asked.err.find("に置き換えます"), std::string::npos) << asked.err;
    EXPECT_NE(asked.err.find("--yes"), std::string::npos) << asked.err;
    EXPECT_EQ(book.files(), changed);

    EXPECT_EQ(book.run({"restore", "20261218", "--yes"}).status, 1);
    EXPECT_EQ(book.files(), changed);

    const support::CliRun restored = book.run({"restore", "20261219", "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(book.files(), kept);
}

}  // namespace

namespace {

// A restore writes the whole book: it waits for no window to let go, and it finds a command
// a crash interrupted rolled back before it takes the snapshot of the present.
TEST(CliBackups, ARestoreTakesTheLockAndRecoversFirst) {
    CliBook book;
    const store::DataDir dir{&book.fs, book.dir.prefix()};
    ASSERT_TRUE(ledger::takeSnapshot(dir, "20261219"));
    const auto kept = book.files();
    {
        const store::DirectoryLock window(book.dir.prefix());
        ASSERT_TRUE(window.acquired());
        const support::CliRun refused = book.run({"restore", "20261219", "--yes"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("すでに使っています"), std::string::npos) << refused.err;
    }
    const QByteArray z00 = *book.fs.read(book.dir.path("Z00"));
    ASSERT_TRUE(book.fs.replace(book.dir.path("Z00"), " 1 \r\n"));
    ASSERT_TRUE(
        book.fs.create(book.dir.path("mozura.jnl"),
                       store::journalBytes({{"26", "12"}, {}, {{QStringLiteral("Z00"), z00}}})));
    const support::CliRun restored = book.run({"restore", "20261219", "--yes"});
    EXPECT_EQ(restored.status, 0) << restored.err;
    EXPECT_EQ(book.files(), kept);
    // The snapshot of the present is of the book rolled back, not of the crash's half.
    EXPECT_EQ(ledger::listSnapshots(dir).front().grandTotal,
              ledger::listSnapshots(dir).back().grandTotal);
}

}  // namespace

namespace {

// After a crash the check tells of the change the next start rolls back, instead of advising
// a repair of what that roll-back puts right.
TEST(CliCheck, SaysAJournalIsPendingRatherThanAdvisingARepair) {
    CliBook book;
    const QByteArray z00 = *book.fs.read(book.dir.path("Z00"));
    ASSERT_TRUE(book.fs.replace(book.dir.path("Z00"), " 1 \r\n"));
    ASSERT_TRUE(
        book.fs.create(book.dir.path("mozura.jnl"),
                       store::journalBytes({{"26", "12"}, {}, {{QStringLiteral("Z00"), z00}}})));
    const support::CliRun checked = book.run({"check"});
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.out.find("途中で止まった変更が残っています（mozura.jnl）"), std::string::npos)
        << checked.out;
    EXPECT_EQ(checked.out.find("repair"), std::string::npos) << checked.out;
}

}  // namespace
