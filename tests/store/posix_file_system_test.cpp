#include "store/posix_file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
    ASSERT_TRUE(fs.append(data.path("log"), "\x95\x5c\r\n"));
    EXPECT_EQ(data.read("log"), QByteArray("a\r\n\x95\x5c\r\n"));
    EXPECT_EQ(data.entries(), QStringList{"log"});
}

TEST_F(PosixFileSystemTest, ExistsReadAndRemove) {
    EXPECT_FALSE(fs.exists(data.path("Z00")));
    EXPECT_EQ(fs.read(data.path("Z00")), std::nullopt);
    EXPECT_FALSE(fs.exists(data.prefix()));  // a directory is no data file

    QByteArray big(200000, '\x82');  // more than one read buffer
    data.write("Z00", big);
    EXPECT_TRUE(fs.exists(data.path("Z00")));
    EXPECT_EQ(fs.read(data.path("Z00")), big);

    EXPECT_TRUE(fs.remove(data.path("Z00")));
    EXPECT_FALSE(fs.exists(data.path("Z00")));
    EXPECT_FALSE(fs.remove(data.path("Z00")));
}

}  // namespace
}  // namespace store
