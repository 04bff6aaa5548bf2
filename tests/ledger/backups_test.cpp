/*
 * Exercises the daily snapshots of a book, their restoring and their pruning, mostly on a real
 * temporary directory. The fixture's plain DataDir takes no snapshot by itself; tests that want
 * one before the first change of a day build a DataDir with a pointer to a QDate. Expected states
 * are read through Qt, apart from the file system under test. Crashes are imitated by a file
 * system that stops writing at a given count, which tests raise step by step, checking the book
 * after each stop. Tests that need a fixed day set the shared clock and clear it at the end.
 */
#include "ledger/change/backups.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <map>

#include "ledger/change/book_change.h"
#include "ledger/deletion.h"
#include "ledger/entry.h"
#include "ledger/reports/balances.h"
#include "ledger/reports/search.h"
#include "ledger/sort.h"
#include "store/generations_file.h"
#include "support/cp932_bytes.h"
#include "support/entry_forms.h"
#include "support/memory_file_system.h"
#include "support/temp_data_dir.h"
#include "text/clock.h"

namespace ledger {
namespace {

const text::MonthKey kMarch96{"96", "03"};
const QDate kDay1{2026, 12, 20};

using Files = std::map<QString, QByteArray>;

// The files of a directory on disk, read without the file system under test.
Files filesIn(const QString& directory) {
    Files files;
    // Only the directory itself is listed, so the backup directory inside the book's folder stays
    // out. The path passed in must end in a separator, since the name is simply added to it.
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(directory + name);
        if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
}

std::vector<QString> names(const std::vector<Snapshot>& snapshots) {
    std::vector<QString> all;
    for (const Snapshot& snapshot : snapshots) all.push_back(snapshot.name);
    return all;
}

// Two accounts with an entry each, and a file of another program beside them.
class Backups : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data.valid());
        // The balances agree with the months: 5000 - 500 = 4500 and 70000 + 1000 = 71000, together
        // the 75,500 that the captions below expect.
        data.write("G009603.d20", support::cp932("\"0301繰越\",1, 5000\r\n\"0305パン\",3,500\r\n"));
        data.write("G019603.d20",
                   support::cp932("\"0301繰越\",1, 70000\r\n\"0310給料\",1,1000\r\n"));
        data.write("Z00", " 4500 \r\n");
        data.write("Z01", " 71000 \r\n");
        data.write("口座名.dat", support::cp932("銀行\r\n"));
        data.write("menuna.dat", support::cp932("収入\r\n"));
        data.write("notes.txt", "not the book's\r\n");
    }

    Files book() const {
        Files files = filesIn(data.prefix());
        files.erase(QStringLiteral("notes.txt"));
        return files;
    }
    // notes.txt is not taken out here as book() does, so comparing the two also shows that the
    // snapshot did not take that file in.
    Files snapshot(const QString& name) const { return filesIn(snapshotDirectory(dir, name)); }
    // The DataDir given decides whether the booking takes a snapshot: the fixture's dir does not,
    // one with a snapshot day does.
    Registration spend(const store::DataDir& on, const char* item, const char* price) {
        return registerEntry({on, kMarch96}, kMarch96,
                             support::expenseForm(kMarch96, "15", QString::fromUtf8(item), "3",
                                                  QString::fromUtf8(price)));
    }

    // The order of these members matters: dir is built from data and fs, so both must be declared
    // before it.
    support::TempDataDir data;
    store::PosixFileSystem fs;
    store::DataDir dir = data.dataDir(fs);
};

// Commands run on a book that takes snapshots, over two days.
TEST_F(Backups, TheFirstChangeOfADayFindsTheBookKeptAsItWasAndLaterWritesNeverReachIt) {
    QDate snapshotDay;
    const store::DataDir guarded{&fs, data.prefix(), nullptr, &snapshotDay};
    const Book ledgerBook{guarded, kMarch96};
    text::clock().set(kDay1);

    const Files before = book();
    // One row for the matching entry and one for the total. Neither this search nor the write of
    // notes.txt changes the book, so no snapshot may exist yet.
    EXPECT_EQ(searchByItem(guarded, kMarch96, "パン").size(), 2);
    EXPECT_TRUE(saveTextFile(guarded, data.path("notes.txt"), "still not the book's\r\n"));
    EXPECT_TRUE(listSnapshots(dir).empty());

    // The first booking takes the snapshot. The commands after it change the book in different
    // ways, and none may reach the snapshot's files: these are links, so a write in place, instead
    // of a new file, would change both.
    EXPECT_EQ(spend(guarded, "パン", "300").message, "");
    EXPECT_EQ(spend(guarded, "牛乳", "200").message, "");
    EXPECT_EQ(deleteEntry(ledgerBook, 1, kMarch96, 0).message, "");
    EXPECT_TRUE(sortMonth(guarded, "00", kMarch96).status);
    EXPECT_TRUE(saveTextFile(guarded, data.path("menuna.dat"), "支出\r\n"));
    EXPECT_TRUE(registerGrandTotal(guarded, 75000, kDay1));
    EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>{"20261220"});
    EXPECT_EQ(snapshot("20261220"), before);

    text::clock().set(kDay1.addDays(1));
    const Files secondDay = book();
    EXPECT_EQ(spend(guarded, "卵", "250").message, "");
    EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>({"20261221", "20261220"}));
    EXPECT_EQ(snapshot("20261221"), secondDay);
    EXPECT_EQ(snapshot("20261220"), before);
    // The clock outlives this test, so the fixed day must not stay in it.
    text::clock().set(QDateTime());
}

// The day's snapshot links every file of the book: the book's listener hears them, so that a
// big book shows the wait while they are linked.
TEST_F(Backups, TheListenerHearsTheFilesOfTheDaysSnapshot) {
    const QString prefix = data.prefix();
    QList<int> heard;
    store::DataDir::FilesHeard listener = [&](int files) { heard.append(files); };
    QDate snapshotDay;
    text::clock().set(kDay1);
    // Six files here: two months, two balances and two lists; notes.txt is not counted.
    const int bookFiles = int(book().size());
    EXPECT_EQ(spend({&fs, prefix, &listener, &snapshotDay}, "パン", "300").message, "");
    EXPECT_EQ(spend({&fs, prefix, &listener, &snapshotDay}, "牛乳", "200").message, "");
    text::clock().set(QDateTime());
    EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>{"20261220"});
    // Other counts may be heard as well. Six has to come once although two bookings ran, since
    // both share snapshotDay and only the first links the files.
    EXPECT_EQ(heard.count(bookFiles), 1);
}

TEST_F(Backups, AChangeIsRefusedWhenItsSnapshotCannotBeMade) {
    QDate snapshotDay;
    // A plain file of this name keeps the directory from being made. It is written before the book
    // is copied, so it belongs to both sides of the comparisons.
    data.write("backup", "a file where the snapshots go");
    const Files before = book();
    EXPECT_EQ(spend({&fs, data.prefix(), nullptr, &snapshotDay}, "パン", "300").message,
              "backupに書き込めませんでした");
    EXPECT_EQ(book(), before);
    // A single file written without the journal is refused alike.
    EXPECT_EQ(
        saveTextFile({&fs, data.prefix(), nullptr, &snapshotDay}, data.path("menuna.dat"), "x")
            .status.message,
        "backupに書き込めませんでした");
    EXPECT_EQ(book(), before);
}

// The k-th write and every one after it do nothing, as when the process dies there.
class StoppingFileSystem final : public store::FileSystem {
public:
    // With stop 3 the first two writes go through and the third and later ones fail; stop 0 stops
    // nothing and only counts, which tells a test how many stops there are to try.
    explicit StoppingFileSystem(int stop) : stop_(stop) {}
    int writes() const { return writes_; }

    store::Existence exists(const QString& path) override { return real_.exists(path); }
    std::optional<QByteArray> read(const QString& path) override { return real_.read(path); }
    store::Written append(const QString& path, const QByteArray& bytes) override {
        if (!goes()) return false;
        return real_.append(path, bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        if (!goes()) return false;
        return real_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        if (!goes()) return false;
        return real_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        if (!goes()) return false;
        return real_.remove(path);
    }
    void deferDirectorySyncs() override { real_.deferDirectorySyncs(); }
    store::Written syncDirectories() override {
        if (!goes()) return false;
        return real_.syncDirectories();
    }
    bool removeTemporaries(const QString& directory) override {
        if (!goes()) return false;
        return real_.removeTemporaries(directory);
    }
    store::Written keep(const QString& path, const QString& tag) override {
        if (!goes()) return false;
        return real_.keep(path, tag);
    }
    store::Existence kept(const QString& path, const QString& tag) override {
        return real_.kept(path, tag);
    }
    store::Written returnKept(const QString& path, const QString& tag) override {
        if (!goes()) return false;
        return real_.returnKept(path, tag);
    }
    store::Written dropKept(const QString& path, const QString& tag) override {
        if (!goes()) return false;
        return real_.dropKept(path, tag);
    }
    std::optional<std::vector<Entry>> list(const QString& directory) override {
        return real_.list(directory);
    }
    store::Written makeDirectory(const QString& directory) override {
        if (!goes()) return false;
        return real_.makeDirectory(directory);
    }
    store::Written link(const QString& from, const QString& to) override {
        if (!goes()) return false;
        return real_.link(from, to);
    }
    store::Written renameDirectory(const QString& from, const QString& to) override {
        if (!goes()) return false;
        return real_.renameDirectory(from, to);
    }
    store::Written removeDirectory(const QString& directory) override {
        if (!goes()) return false;
        return real_.removeDirectory(directory);
    }

private:
    // The count goes up before the test for 0, so writes() is right when nothing is stopped. A
    // method that changes the disk must ask here first, or its step is missing from the crash
    // tests.
    bool goes() { return ++writes_ < stop_ || stop_ == 0; }

    store::PosixFileSystem real_;
    int stop_;
    int writes_ = 0;
};

TEST_F(Backups, ACrashWhileTakingASnapshotLeavesNoneVisibleAndTheNextOneIsWhole) {
    StoppingFileSystem counting(0);
    // A full run that counts the writes. It also leaves an older snapshot, which must stay the
    // only visible one through the stops below.
    ASSERT_TRUE(takeSnapshot({&counting, data.prefix()}, "20261219"));
    const int writes = counting.writes();
    ASSERT_GT(writes, 3);
    const Files before = book();
    for (int stop = 1; stop <= writes; ++stop) {
        SCOPED_TRACE(stop);
        StoppingFileSystem dying(stop);
        // Each stop up to writes must fail, so this snapshot has to need at least as many writes
        // as the counted one did.
        EXPECT_FALSE(takeSnapshot({&dying, data.prefix()}, "20261220"));
        EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>{"20261219"});
        EXPECT_EQ(book(), before);
    }
    ASSERT_TRUE(takeSnapshot(dir, "20261220"));
    EXPECT_EQ(snapshot("20261220"), before);
    // The directory itself is read, hidden names included, because leftovers of the stopped
    // attempts would not show in listSnapshots.
    EXPECT_EQ(
        QDir(data.path("backup")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList({"20261219", "20261220"}));
}

TEST_F(Backups, OnlyTheNewestGenerationsAreKept) {
    ASSERT_TRUE(ledger::saveGenerations(dir, 3));
    // Five days, the 20th to the 24th, with room for three: the 20th and the 21st go.
    for (int day = 0; day < 5; ++day) ASSERT_TRUE(snapshotBeforeChange(dir, kDay1.addDays(day)));
    EXPECT_EQ(names(listSnapshots(dir)),
              std::vector<QString>({"20261224", "20261223", "20261222"}));
    EXPECT_FALSE(QDir(snapshotDirectory(dir, "20261220")).exists());
    EXPECT_EQ(store::readGenerations(dir), 3);
}

// A snapshot is named by the day it was taken, and a snapshot before a restore by its time too.
TEST(SnapshotNames, ADayOrADayAndATimeThatExist) {
    // The digits must form a real date and time: 20261320 has month 13, 246000 has hour 24 and
    // minute 60. Full-width digits and a final newline are there because a loose pattern could let
    // them through.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"20261220", true},
        {u"20261220-093015", true},
        {u"20261320", false},
        {u"20261220-246000", false},
        {u"2026122", false},
        {u"20261220-09301", false},
        {u"20261220_093015", false},
        {u"２０２６１２２０", false},
        {u".20261220", false},
        {u"20261220\n", false},
        {u"", false},
    };
    for (const auto& [name, snapshot] : cases)
        EXPECT_EQ(isSnapshotName(QString::fromUtf16(name)), snapshot)
            << QString::fromUtf16(name).toStdString();
}

TEST(Generations, AnUnusableNumberMeansThirty) {
    support::TempDataDir data;
    store::PosixFileSystem fs;
    const store::DataDir dir = data.dataDir(fs);
    EXPECT_EQ(store::readGenerations(dir), 30);
    EXPECT_FALSE(ledger::saveGenerations(dir, 0));
    QDir().mkpath(data.path("backup"));
    for (const char* content : {"0\r\n", "abc\r\n", "-4\r\n", "100000\r\n", ""}) {
        data.write("backup/世代数.dat", content);
        EXPECT_EQ(store::readGenerations(dir), 30) << content;
    }
}

TEST_F(Backups, RestoringPutsBackEveryFileAfterASnapshotOfThePresent) {
    const Files day1 = book();
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    EXPECT_EQ(spend(dir, "パン", "300").message, "");
    // With this file and the removal below, the book differs from the snapshot in three ways a
    // restore must undo: a changed month, a month the snapshot lacks and a month only it has.
    data.write("G009604.d20", support::cp932("\"0401繰越\",1, 4200\r\n"));
    ASSERT_TRUE(QFile::remove(data.path("G019603.d20")));
    const Files changed = book();
    ASSERT_TRUE(ledger::saveGenerations(dir, 1));  // the restored snapshot outlives pruning

    // With one generation kept, the snapshot of the present, named 20261220-183005 after the time
    // passed in, displaces the very one being restored, as the list below shows.
    ASSERT_TRUE(restoreSnapshot({dir, kMarch96}, "20261220", QDateTime(kDay1, QTime(18, 30, 5))));
    EXPECT_EQ(book(), day1);
    EXPECT_EQ(data.read("notes.txt"), "not the book's\r\n");
    EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>{"20261220-183005"});
    EXPECT_EQ(snapshot("20261220-183005"), changed);

    ASSERT_TRUE(
        restoreSnapshot({dir, kMarch96}, "20261220-183005", QDateTime(kDay1, QTime(18, 31, 0))));
    EXPECT_EQ(book(), changed);
}

// Stopped at each write, as by a crash, then started again: the book is the one before or
// the one restored, never a mixture.
TEST_F(Backups, ARestoreCutShortIsUndoneAtTheNextStart) {
    const Files day1 = book();
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    EXPECT_EQ(spend(dir, "パン", "300").message, "");
    data.write("G009604.d20", support::cp932("\"0401繰越\",1, 4200\r\n"));
    ASSERT_TRUE(QFile::remove(data.path("G019603.d20")));
    const Files changed = book();
    // Attempts may each leave a snapshot of the present; under a small limit those would push out
    // 20261220, which the loop needs to its end.
    ASSERT_TRUE(ledger::saveGenerations(dir, store::kMostGenerations));

    bool finished = false;
    for (int stop = 1; !finished; ++stop) {
        SCOPED_TRACE(stop);
        StoppingFileSystem dying(stop);
        // The time moves on by a second for each attempt, 18:00:01 for the first, so that their
        // snapshots of the present do not meet under one name.
        finished = bool(restoreSnapshot({{&dying, data.prefix()}, kMarch96}, "20261220",
                                        QDateTime(kDay1, QTime(18, 0).addSecs(stop))));
        // Recovery runs on the real file system, as a new start after the crash would; the stopped
        // one would refuse its writes.
        ASSERT_TRUE(recoverBook(dir));
        EXPECT_EQ(book(), finished ? day1 : changed);
        // Removed before being written again: a file may share its bytes with a snapshot through a
        // link, and a new file cannot reach them. Each attempt thus starts from the same book and
        // the same snapshot.
        for (const auto& [name, bytes] : book()) QFile::remove(data.path(name));
        for (const auto& [name, bytes] : changed) data.write(name, bytes);
        ASSERT_LT(stop, 100);
    }
}

TEST_F(Backups, RestoringWhatIsNoSnapshotChangesNothing) {
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    const Files before = book();
    // The first is a proper name for a day without a snapshot, the others are no snapshot names;
    // "../x" would lead out of the backup directory.
    for (const char* name : {"20261221", "../x", "", "backup", "2026122"}) {
        EXPECT_FALSE(restoreSnapshot({dir, kMarch96}, name, QDateTime(kDay1, QTime(9, 0)))) << name;
        EXPECT_EQ(book(), before);
    }
    EXPECT_EQ(names(listSnapshots(dir)), std::vector<QString>{"20261220"});
}

// What a crash left of pruning a snapshot is no book: restoring it would leave the book
// without its lists or balances, so it is refused and the book stays.
TEST_F(Backups, ASnapshotWithoutTheListsOrBalancesIsNotRestored) {
    for (const char* missing : {"menuna.dat", "口座名.dat", "Z00", "Z01"}) {
        SCOPED_TRACE(missing);
        QDir(data.path("backup")).removeRecursively();
        ASSERT_TRUE(takeSnapshot(dir, "20261219"));
        ASSERT_TRUE(QFile::remove(snapshotDirectory(dir, "20261219") + QString::fromUtf8(missing)));
        const Files before = book();
        const store::Status restored =
            restoreSnapshot({dir, kMarch96}, "20261219", QDateTime(kDay1, QTime(9, 0)));
        EXPECT_EQ(restored.message, QStringLiteral("このバックアップには%1がないため、戻せません")
                                        .arg(QString::fromUtf8(missing)));
        EXPECT_EQ(book(), before);
    }
}

TEST_F(Backups, TheListCountsEntriesAndTotalsBalances) {
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    const std::vector<Snapshot> snapshots = listSnapshots(dir);
    ASSERT_EQ(snapshots.size(), 1u);
    // The two carried-over lines are not counted: four lines, two entries. The total is 4500 +
    // 71000.
    EXPECT_EQ(snapshotCaption(snapshots[0]), "2026年12月20日　記帳 2件、残高の総合計 75,500円");
    EXPECT_EQ(restoreQuestion(presentBook(dir), snapshots[0]),
              "いまの帳簿（記帳 2件、残高の総合計 75,500円）を、2026年12月20日のバックアップ"
              "（記帳 2件、残高の総合計 75,500円）に置き換えます。\n"
              "データフォルダの帳簿のファイルはすべて置き換わり、そのバックアップにないファイルは"
              "消えます。いまの帳簿もバックアップに残します。\nよろしいですか？");
}

// Snapshots share most files; each one is still counted by the bytes it holds.
TEST_F(Backups, EachSnapshotIsCountedByItsOwnFiles) {
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    ASSERT_EQ(spend(dir, "パン", "300").message, "");
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1.addDays(1)));
    // Replaced, as the program writes: the snapshot keeps its link to the bytes before.
    ASSERT_TRUE(fs.replace(data.path("G009603.d20"), support::cp932("\"0301繰越\",1, 5000\r\n")));
    ASSERT_TRUE(
        fs.create(data.path("G009604.d20"),
                  support::cp932("\"0402パン\",3,500\r\n\"0403\",3,1\r\n\"0404\",3,2\r\n")));
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1.addDays(2)));
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1.addDays(3)));
    std::vector<int> entries;
    // Newest first. Day one has 2 entries and the booking makes 3. Then March of account 00 is cut
    // down to its carried-over line, which leaves 1, and April's three make 4, the number the
    // fourth day repeats.
    for (const Snapshot& snapshot : listSnapshots(dir)) entries.push_back(snapshot.entries);
    EXPECT_EQ(entries, std::vector<int>({4, 4, 3, 2}));
    EXPECT_EQ(presentBook(dir).entries, 4);
}

TEST_F(Backups, TheSearchesDoNotLookIntoSnapshots) {
    ASSERT_TRUE(snapshotBeforeChange(dir, kDay1));
    // The only matching entry now lies in the snapshot, so a search that went in there would list
    // more than the total of zero.
    ASSERT_TRUE(QFile::remove(data.path("G009603.d20")));
    EXPECT_EQ(searchByItem(dir, kMarch96, "パン"), QStringList({"計＝\\0"}));
}

}  // namespace
}  // namespace ledger

namespace ledger {
namespace {

// A name of the book that is no regular file blocks no change: the day's snapshot leaves it
// out and names it.
TEST_F(Backups, TheDaysSnapshotLeavesOutWhatIsNoRegularFileAndNamesIt) {
    const struct {
        const char* name;
        void (*make)(const QString& path);
    } cases[] = {
        {"named pipe", [](const QString& path) { ASSERT_EQ(::mkfifo(path.toUtf8(), 0600), 0); }},
        {"link leading nowhere",
         [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); }},
        {"link leading to itself",
         [](const QString& path) { ASSERT_TRUE(QFile::link(path, path)); }},
    };
    text::clock().set(kDay1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock stays on one day, so the last round's snapshot is taken away and snapshotDay
        // is new each time; otherwise this round's booking might not take its own.
        QDir(data.path("backup")).removeRecursively();
        QFile::remove(data.path("G019512.d20"));
        c.make(data.path("G019512.d20"));
        QDate snapshotDay;
        EXPECT_EQ(spend({&fs, data.prefix(), nullptr, &snapshotDay}, "パン", "300").message, "");
        const std::vector<Snapshot> snapshots = listSnapshots(dir);
        ASSERT_EQ(snapshots.size(), size_t(1));
        EXPECT_EQ(snapshots.front().skipped, QStringList{"G019512.d20"});
        EXPECT_TRUE(
            snapshotCaption(snapshots.front()).endsWith("（写せなかったファイル: G019512.d20）"))
            << snapshotCaption(snapshots.front()).toStdString();
    }
    text::clock().set(QDateTime());
}

}  // namespace
}  // namespace ledger

namespace ledger {
namespace {

// On a read-only folder or medium every command says so and names the file it could not
// write, one the user knows.
TEST(ReadOnlyBook, EachCommandSaysTheFolderIsReadOnly) {
    support::MemoryDataDir book;
    book.fs.directories.insert("d/");
    book.fs.directories.insert("d/backup/");
    // The lists and the balance are needed, since a snapshot without them is refused with another
    // message.
    book.file("menuna.dat") = "a\r\n";
    book.file("口座名.dat") = "";
    book.file("Z00") = " 0 \r\n";
    book.file("G009603.d20") = support::cp932("\"0301繰越\",1, 0\r\n");
    ASSERT_TRUE(takeSnapshot(book.dir, "20261219"));
    // Z00 now differs from the snapshot, so the restore has something to put back. readOnly is set
    // last, because taking the snapshot has to write.
    book.file("Z00") = " 5 \r\n";
    book.fs.readOnly = true;
    const auto before = book.fs.files;
    EXPECT_EQ(restoreSnapshot({book.dir, {"96", "03"}}, "20261219",
                              QDateTime(QDate(2026, 12, 20), QTime(9, 0)))
                  .message,
              "読み取り専用のためbackupに書き込めませんでした");
    EXPECT_EQ(saveTextFile(book.dir, book.dir.path("yosan.d20"), "a,1\r\n").status.message,
              "読み取り専用のためyosan.d20に書き込めませんでした");
    EXPECT_EQ(book.fs.files, before);
}

}  // namespace
}  // namespace ledger
