/*
 * Runs OpenBook on a real directory through PosixFileSystem, from taking the lock to booking an
 * entry and taking it back. holdForChanges has to succeed before anything is recorded, and a
 * second OpenBook on the same directory is refused but can still read. The tests compare whole
 * directory contents before and after, so a stray or altered file shows up as well as a wrong
 * entry.
 */
#include "ledger/open_book.h"

#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "ledger/change/backups.h"
#include "ledger/entry.h"
#include "store/posix_file_system.h"
#include "support/cp932_bytes.h"
#include "support/temp_data_dir.h"
#include "text/clock.h"

namespace ledger {
namespace {

const text::MonthKey kMarch96{"96", "03"};
using Files = std::map<QString, QByteArray>;

// The book files of a directory on disk, read without the file system under test.
Files filesIn(const QString& directory) {
    // Subdirectories are not entered. The lock file is skipped because holding the book creates
    // it, which would make equal books look different. The directory must end in a separator,
    // since names are appended directly.
    Files files;
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(directory + name);
        if (name != u"mozura.lock" && file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
}

class OpenBookTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.valid());
        // Fixes the day that names the snapshot directory, 20261220. The entry itself goes to
        // March 96, so the snapshot follows the clock and not the month booked.
        text::clock().set(QDate(2026, 12, 20));
        data.write("G009603.d20", support::cp932("\"0301繰越\",1, 5000\r\n"));
        data.write("Z00", " 5000 \r\n");
        data.write("口座名.dat", "");
        data.write("menuna.dat", support::cp932("収入\r\n"));
    }
    // The clock lives outside the fixture, so the fixed day would otherwise reach later tests.
    void TearDown() override { text::clock().set(QDateTime()); }

    support::TempDataDir data;
    store::PosixFileSystem disk;
};

// The program's own stack: the entry is booked and taken back, and the day's snapshot made
// before it keeps the book as it stood.
TEST_F(OpenBookTest, RegistersTakesBackAndKeepsTheDaysSnapshot) {
    // Taken before the book is opened, so it also shows up anything that opening or locking leaves
    // behind.
    const Files before = filesIn(data.prefix());
    OpenBook opened(disk, data.prefix(), kMarch96);
    ASSERT_TRUE(opened.holdForChanges());
    EntryForm form;
    form.year = "96";
    form.month = "03";
    form.day = "15";
    form.item = QStringLiteral("パン");
    form.code = "3";
    form.price = "300";
    form.account = 0;
    const Registration booked = opened.history().record(
        QStringLiteral("パンの登録"), [&] { return registerEntry(opened.book(), kMarch96, form); });
    ASSERT_EQ(booked.message, "");
    // Proves that the booking reached the disk; without it the comparison after takeBack could
    // pass with nothing done.
    EXPECT_NE(filesIn(data.prefix()), before);
    EXPECT_EQ(filesIn(snapshotDirectory(opened.book().dir, "20261220")), before);

    EXPECT_TRUE(opened.history().takeBack(opened.book().dir).done);
    EXPECT_EQ(filesIn(data.prefix()), before);
    // Taking back restores the book but must not touch the snapshot, which stays for the day.
    EXPECT_EQ(filesIn(snapshotDirectory(opened.book().dir, "20261220")), before);
    EXPECT_TRUE(opened.history().empty());
}

// A second copy is refused before it writes; reading needs no lock.
TEST_F(OpenBookTest, ASecondCopyIsRefusedChangesButMayRead) {
    OpenBook first(disk, data.prefix(), kMarch96);
    ASSERT_TRUE(first.holdForChanges());
    // Planted after the first copy holds the book, so the second call to holdForChanges is the one
    // that could disturb it. A refused copy must leave the journal alone, as it may belong to the
    // copy at work.
    data.write("mozura.jnl", "left by a crash of nobody's");
    OpenBook second(disk, data.prefix(), kMarch96);
    const store::Status refused = second.holdForChanges();
    EXPECT_FALSE(refused);
    EXPECT_TRUE(second.heldElsewhere());
    EXPECT_TRUE(refused.message.startsWith("このデータフォルダはＭＯＺＵＲＡがすでに使っています"));
    EXPECT_EQ(data.read("mozura.jnl"), "left by a crash of nobody's");
    EXPECT_EQ(second.book().dir.fs->read(data.path("Z00")), " 5000 \r\n");
}

}  // namespace
}  // namespace ledger
