#include "ledger/change/book_change.h"

#include <gtest/gtest.h>

#include "ledger/deletion.h"
#include "ledger/editors/account_editor.h"
#include "ledger/entry.h"
#include "store/forwarding_file_system.h"
#include "store/journal_file.h"
#include "support/entry_forms.h"
#include "support/memory_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;
using support::MemoryBook;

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
    EXPECT_EQ(applyChange(book(), change).status.message, "G009603.d20が読めません");
    EXPECT_EQ(dir.fs.files, before);
}

// What reaches the disk, in order: each write with its file's name, each deferral and sync of
// the directory.
class LoggingFileSystem final : public store::ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;

    store::Written replace(const QString& path, const QByteArray& bytes) override {
        return logged("replace " + path) && real_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        return logged("create " + path) && real_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        return logged("remove " + path) && real_.remove(path);
    }
    void deferDirectorySyncs() override {
        logged("defer");
        real_.deferDirectorySyncs();
    }
    store::Written syncDirectories() override { return logged("sync") && real_.syncDirectories(); }

    QStringList log;

private:
    bool logged(const QString& step) {
        log.append(step);
        return true;
    }
};

// The journal is made, and synced, before the first data file changes; the directory is then
// synced once for all the files, and only then does the journal go. One file alone is
// replaced whole with its own sync.
TEST_F(BookChangeTest, TheFilesOfAJournalledChangeShareOneDirectorySync) {
    const auto plusX = [](const auto& old) { return *old + "\"0211c\",3,5\r\n"; };
    const struct {
        const char* name;
        bool carries;
        QStringList expected;
    } cases[] = {
        {"month and its chain",
         true,
         {"create d/mozura.jnl", "defer", "replace d/G009602.d20", "replace d/G009603.d20",
          "replace d/Z00", "sync", "remove d/mozura.jnl"}},
        {"one file", false, {"replace d/G009602.d20"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LoggingFileSystem logging(dir.fs);
        BookChange change;
        change.files.push_back({"d/G009602.d20", plusX});
        if (c.carries) change.carries.push_back({"00", {"96", "02"}});
        ASSERT_TRUE(applyChange({{&logging, "d/"}, {"96", "03"}}, change));
        EXPECT_EQ(logging.log, c.expected);
    }
}

// The book's listener hears how many files a change writes: a change that carries forward
// through many months, in one account or both of a transfer, or that adds many accounts, is
// long; one entry in this month is not.
TEST(ChangeListenerTest, HearsALongChangeAsLongAndAShortOneAsShort) {
    MemoryBook memory;
    memory.files.put("口座名.dat", "銀行\r\n");
    QList<int> heard;
    store::DataDir::FilesHeard listener = [&](int files) { heard.append(files); };
    Book book = memory.book;
    book.dir.heard = &listener;
    const auto entry = [](const text::MonthKey& month, const QString& code) {
        return support::transferForm(month, "12", "500", code);
    };
    QString thirtyAccounts;
    for (int n = 1; n <= 30; ++n) thirtyAccounts += QStringLiteral("口座%1\r\n").arg(n);
    const struct {
        const char* name;
        std::function<void()> command;
        bool isLong;
    } cases[] = {
        {"expense in this month",
         [&] { registerEntry(book, book.current, entry(book.current, "3")); }, false},
        {"expense two years back",
         [&] {
             registerEntry(book, book.current, entry({"94", "01"}, "3"));
         },
         true},
        {"transfer eight months back",
         [&] {
             registerEntry(book, book.current, entry({"95", "07"}, "15"));
         },
         true},
        {"its deletion",
         [&] {
             deleteEntry(book, 0, {"95", "07"}, 0);
         },
         true},
        {"account editor adding 29 accounts",
         [&] { saveAccountEditor(book.dir, thirtyAccounts, book.current); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        c.command();
        ASSERT_EQ(heard.size(), 1);
        EXPECT_EQ(isLongChange(heard.front()), c.isLong);
    }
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

namespace ledger {
namespace {

// Recovery writes only plain file names of the data folder: a journal naming anything else
// (a hand-made or damaged one) is reported and left, and nothing outside is touched.
TEST_F(BookChangeTest, AJournalNamingAFileOutsideTheFolderIsReportedAndLeft) {
    const struct {
        const char* name;
        store::Journal journal;
        const char* named;
    } cases[] = {
        {"parent folder, removed",
         {{"96", "03"}, {}, {{"../victim.txt", std::nullopt}}},
         "../victim.txt"},
        {"parent folder, written",
         {{"96", "03"}, {}, {{"../victim.txt", "evil"}}},
         "../victim.txt"},
        {"inner folder", {{"96", "03"}, {}, {{"backup/x", std::nullopt}}}, "backup/x"},
        {"the folder itself", {{"96", "03"}, {}, {{"..", std::nullopt}}}, ".."},
        {"account leading out", {{"96", "03"}, {{"../", {"96", "02"}}}, {}}, "../"},
        {"tag leading out",
         {{"96", "03"}, {}, {{"G009603.d20", std::nullopt}}, "../../x"},
         "../../x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.fs.files["victim.txt"] = "mine";
        dir.file("mozura.jnl") = store::journalBytes(c.journal);
        const auto before = dir.fs.files;
        const store::Status recovered = recoverBook(dir.dir);
        EXPECT_FALSE(recovered);
        EXPECT_TRUE(recovered.message.contains(QString::fromUtf8(c.named)))
            << recovered.message.toStdString();
        EXPECT_EQ(dir.fs.files, before);
    }
}

// A disk that fills up during the carry-forward: the command says so and puts every file
// back by renames, which need no space, so no journal waits for the next start.
TEST_F(BookChangeTest, AFullDiskDuringAChangeLeavesTheBookAsItWasAndSaysSo) {
    const auto before = dir.fs.files;
    BookChange change;
    change.files.push_back(
        {"d/G009602.d20", [](const auto& old) { return *old + "\"0211c\",3,5\r\n"; }});
    change.carries.push_back({"00", {"96", "02"}});
    const qsizetype needed = store::journalBytes({{"96", "03"}, {}, {}}).size() + 200;
    int failed = 0;
    for (qsizetype free = 0; free <= needed + 200; ++free) {
        SCOPED_TRACE(free);
        dir.fs.files = before;
        dir.fs.shared.clear();
        dir.fs.freeBytes = free;
        const store::Status applied = applyChange(book(), change).status;
        if (applied) continue;
        ++failed;
        EXPECT_TRUE(applied.message.startsWith("ディスクがいっぱいのため"))
            << applied.message.toStdString();
        EXPECT_EQ(dir.fs.files, before);
    }
    EXPECT_GT(failed, 100);
}

}  // namespace
}  // namespace ledger
