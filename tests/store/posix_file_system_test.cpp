#include "store/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>

#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace store {
namespace {

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::stat(path.toUtf8().constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class PosixFileSystemTest : public ::testing::Test {
protected:
    support::TempDataDir data;
    PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, ReplaceLeavesOnlyTheNewContent) {
    const QString path = data.path("口座名.dat");
    ASSERT_TRUE(fs.replace(path, "first\r\n"));
    EXPECT_EQ(data.read("口座名.dat"), QByteArray("first\r\n"));
    ASSERT_TRUE(fs.replace(path, "2\r\n"));
    EXPECT_EQ(data.read("口座名.dat"), QByteArray("2\r\n"));
    ASSERT_TRUE(fs.replace(path, ""));
    EXPECT_EQ(data.read("口座名.dat"), QByteArray(""));
    EXPECT_EQ(data.entries(), QStringList{"口座名.dat"});
}

TEST_F(PosixFileSystemTest, ReplaceKeepsTheModeOrUsesTheUmask) {
    data.write("Z00", " 0 \r\n");
    ASSERT_EQ(::chmod(data.path("Z00").toUtf8().constData(), 0640), 0);
    ASSERT_TRUE(fs.replace(data.path("Z00"), " 5 \r\n"));
    EXPECT_EQ(modeOf(data.path("Z00")), mode_t(0640));

    // Not the 0600 of the temporary file it was made from.
    const mode_t old = ::umask(022);
    const bool created = fs.replace(data.path("Z01"), " 0 \r\n");
    ::umask(old);
    ASSERT_TRUE(created);
    EXPECT_EQ(modeOf(data.path("Z01")), mode_t(0644));
}

TEST_F(PosixFileSystemTest, FailedReplaceKeepsTheOldAndLeavesNoTemporary) {
    // A directory cannot be renamed over, so the write fails after the temporary exists.
    ASSERT_TRUE(QDir(data.prefix()).mkdir("G009603.d20"));
    data.write("G009603.d20/inner", "old");
    EXPECT_FALSE(fs.replace(data.path("G009603.d20"), "new"));
    EXPECT_EQ(data.entries(), QStringList{"G009603.d20"});
    EXPECT_EQ(data.read("G009603.d20/inner"), QByteArray("old"));

    EXPECT_FALSE(fs.replace(data.path("missing/Z00"), "new"));
    EXPECT_EQ(data.entries(), QStringList{"G009603.d20"});
}

TEST_F(PosixFileSystemTest, AppendCreatesThenAdds) {
    ASSERT_TRUE(fs.append(data.path("log"), "a\r\n"));
    // 表, whose trail byte is a backslash: the bytes go to the file as they are.
    ASSERT_TRUE(fs.append(data.path("log"), "\x95\x5c\r\n"));
    EXPECT_EQ(data.read("log"), QByteArray("a\r\n\x95\x5c\r\n"));
    EXPECT_EQ(data.entries(), QStringList{"log"});
}

TEST_F(PosixFileSystemTest, ExistsReadAndRemove) {
    EXPECT_EQ(fs.exists(data.path("Z00")), Existence::absent);
    EXPECT_EQ(fs.read(data.path("Z00")), std::nullopt);

    QByteArray big(200000, '\x82');  // more than one read buffer
    data.write("Z00", big);
    EXPECT_EQ(fs.exists(data.path("Z00")), Existence::present);
    EXPECT_EQ(fs.read(data.path("Z00")), big);

    EXPECT_TRUE(fs.remove(data.path("Z00")));
    EXPECT_EQ(fs.exists(data.path("Z00")), Existence::absent);
    EXPECT_FALSE(fs.remove(data.path("Z00")));
}

// Whatever stands under a data file name and is no regular file, and whatever cannot be
// looked at, is neither read nor taken for a missing file; a named pipe does not block.
TEST_F(PosixFileSystemTest, NamesThatAreNoFileAreNeitherReadNorAbsent) {
    ASSERT_EQ(::mkfifo(data.path("Z00").toUtf8().constData(), 0600), 0);
    data.write("plain", "x");
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"named pipe", data.path("Z00")},
        {"directory", data.prefix()},
        {"below a file", data.path("plain/G009603.d20")},
        {"NUL inside", data.path(QStringLiteral("G00") + QChar(0) + QStringLiteral("9603.d20"))},
        {"lone surrogate", data.path(QStringLiteral("G00") + QChar(0xD800) + QStringLiteral("x"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fs.exists(c.path), Existence::unknown);
        EXPECT_EQ(fs.read(c.path), std::nullopt);
        EXPECT_FALSE(fs.create(c.path, "new"));
    }
    EXPECT_FALSE(fs.replace(data.path(QStringLiteral("G00") + QChar(0)), "new"));
    EXPECT_EQ(data.entries(), (QStringList{"Z00", "plain"}));
    EXPECT_EQ(fs.exists(data.path(QStringLiteral("口座名\U0001F600.dat"))), Existence::absent);
}

TEST_F(PosixFileSystemTest, CreateNeverReplaces) {
    const QString path = data.path("G009603.d20");
    ASSERT_TRUE(fs.create(path, "first\r\n"));
    EXPECT_FALSE(fs.create(path, "second\r\n"));
    EXPECT_EQ(data.read("G009603.d20"), QByteArray("first\r\n"));
    EXPECT_EQ(data.entries(), QStringList{"G009603.d20"});
}

TEST_F(PosixFileSystemTest, ReplaceThroughALinkKeepsTheLinkAndTheTargetMode) {
    ASSERT_TRUE(QDir(data.prefix()).mkdir("synced"));
    data.write("synced/G009603.d20", "old\r\n");
    ASSERT_EQ(::chmod(data.path("synced/G009603.d20").toUtf8().constData(), 0640), 0);
    ASSERT_EQ(::symlink("synced/G009603.d20", data.path("G009603.d20").toUtf8().constData()), 0);

    ASSERT_TRUE(fs.replace(data.path("G009603.d20"), "new\r\n"));
    struct stat st {};
    ASSERT_EQ(::lstat(data.path("G009603.d20").toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(data.read("synced/G009603.d20"), QByteArray("new\r\n"));
    EXPECT_EQ(modeOf(data.path("synced/G009603.d20")), mode_t(0640));
    EXPECT_EQ(QDir(data.path("synced")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"G009603.d20"});
}

// Each directory changed while syncs are deferred is synced at the end; one that cannot be
// synced any more is reported, and the deferral ends all the same.
TEST_F(PosixFileSystemTest, DeferredDirectorySyncsAreMadeAtTheEnd) {
    ASSERT_TRUE(QDir(data.prefix()).mkdir("sub"));
    fs.deferDirectorySyncs();
    ASSERT_TRUE(fs.replace(data.path("sub/Z00"), "a"));
    ASSERT_TRUE(fs.create(data.path("Z01"), "b"));
    ASSERT_TRUE(fs.remove(data.path("Z01")));
    EXPECT_TRUE(fs.syncDirectories());
    EXPECT_EQ(data.read("sub/Z00"), QByteArray("a"));

    fs.deferDirectorySyncs();
    ASSERT_TRUE(fs.replace(data.path("sub/Z00"), "c"));
    ASSERT_TRUE(QDir(data.path("sub")).removeRecursively());
    EXPECT_FALSE(fs.syncDirectories());
    EXPECT_TRUE(fs.syncDirectories());
}

TEST_F(PosixFileSystemTest, RemoveTemporariesTakesOnlyLeftoversOfReplaces) {
    for (const char* name :
         {".mozura-a1B2c3", ".mozura-XXXXXX", ".mozura-long-name", "G009603.d20", "mozura.jnl"})
        data.write(name, "x");
    EXPECT_TRUE(fs.removeTemporaries(data.prefix()));
    EXPECT_EQ(data.entries(), (QStringList{".mozura-long-name", "G009603.d20", "mozura.jnl"}));
}

// A month file linked into another folder is replaced there: what a crash left beside its
// target goes too, and kept versions of both places.
TEST_F(PosixFileSystemTest, RemoveTemporariesAlsoCleansBesideTheTargetsOfLinks) {
    ASSERT_TRUE(QDir(data.prefix()).mkdir("synced"));
    data.write("synced/G009603.d20", "old\r\n");
    ASSERT_EQ(::symlink("synced/G009603.d20", data.path("G009603.d20").toUtf8().constData()), 0);
    for (const char* name : {"synced/.mozura-a1B2c3", "synced/.mozura-keep-1a2b-G009603.d20",
                             ".mozura-keep-1a2b-Z00", "synced/notes.txt"})
        data.write(name, "x");
    EXPECT_TRUE(fs.removeTemporaries(data.prefix()));
    EXPECT_EQ(QDir(data.path("synced")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"G009603.d20", "notes.txt"}));
    EXPECT_EQ(data.entries(), (QStringList{"G009603.d20", "synced"}));
}

// A file's kept version lives beside its bytes, so that putting it back is one rename: for
// a linked month file, in the target's folder, and the link stays a link.
TEST_F(PosixFileSystemTest, AKeptVersionComesBackByARename) {
    ASSERT_TRUE(QDir(data.prefix()).mkdir("synced"));
    data.write("synced/G009603.d20", "old\r\n");
    ASSERT_EQ(::symlink("synced/G009603.d20", data.path("G009603.d20").toUtf8().constData()), 0);
    const QString path = data.path("G009603.d20");
    EXPECT_EQ(fs.kept(path, "t1"), Existence::absent);
    ASSERT_TRUE(fs.keep(path, "t1"));
    EXPECT_EQ(fs.kept(path, "t1"), Existence::present);
    ASSERT_TRUE(fs.replace(path, "new\r\n"));
    ASSERT_TRUE(fs.returnKept(path, "t1"));
    EXPECT_EQ(data.read("synced/G009603.d20"), QByteArray("old\r\n"));
    struct stat st {};
    ASSERT_EQ(::lstat(path.toUtf8().constData(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(QDir(data.path("synced")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"G009603.d20"});
    EXPECT_TRUE(fs.dropKept(path, "t1"));
}

// Only a regular file's bytes are kept: a missing name, a folder or a named pipe gets no
// second name. A dropped version leaves the file alone, also when the link it was kept through
// leads elsewhere by then.
TEST_F(PosixFileSystemTest, KeepTakesRegularFilesAndDropRemovesWhatKeepMade) {
    ASSERT_TRUE(QDir(data.prefix()).mkdir("sub"));
    ASSERT_EQ(::mkfifo(data.path("pipe").toUtf8().constData(), 0600), 0);
    for (const char* name : {"missing", "sub", "pipe"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(fs.keep(data.path(name), "t1"));
    }
    EXPECT_EQ(data.entries(), (QStringList{"pipe", "sub"}));

    data.write("G009603.d20", "old\r\n");
    data.write("sub/G009603.d20", "other\r\n");
    ASSERT_EQ(::symlink("G009603.d20", data.path("link").toUtf8().constData()), 0);
    ASSERT_TRUE(fs.keep(data.path("link"), "t1"));
    ASSERT_TRUE(QFile::remove(data.path("link")));
    ASSERT_EQ(::symlink("sub/G009603.d20", data.path("link").toUtf8().constData()), 0);
    ASSERT_TRUE(fs.dropKept(data.path("link"), "t1"));
    EXPECT_EQ(data.entries(), (QStringList{"G009603.d20", "link", "pipe", "sub"}));
    EXPECT_EQ(data.read("G009603.d20"), QByteArray("old\r\n"));
}

// A write refused by the system says why: a read-only folder as such (root may write
// anywhere, so the check is only made for a user).
TEST_F(PosixFileSystemTest, AWriteIntoAReadOnlyFolderSaysSo) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    ASSERT_TRUE(QDir(data.prefix()).mkdir("locked"));
    ASSERT_EQ(::chmod(data.path("locked").toUtf8().constData(), 0555), 0);
    const Written written = fs.create(data.path("locked/Z00"), "x");
    ::chmod(data.path("locked").toUtf8().constData(), 0755);
    EXPECT_EQ(written.error(), WriteError::readOnly);
}

}  // namespace
}  // namespace store
