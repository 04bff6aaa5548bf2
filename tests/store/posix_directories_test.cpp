/*
 * Runs PosixFileSystem on scratch directories of the real disk to pin down how it makes, links,
 * lists, renames and removes. Each test changes files through the file system under test and reads
 * the bytes back through the scratch directory helper. Steps that later checks build on are
 * asserted, so a failed one ends the test there.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#include "store/posix_file_system.h"
#include "support/temp_data_dir.h"

namespace store {
namespace {

// A failed list looks like an empty directory here, so a test of failure calls list itself.
// Sorting puts "Z00" before "kept/", as capitals sort first.
QStringList listed(PosixFileSystem& fs, const QString& directory) {
    QStringList names;
    for (const FileSystem::Entry& entry :
         fs.list(directory).value_or(std::vector<FileSystem::Entry>{}))
        names.append(entry.name + (entry.isDirectory ? "/" : ""));
    names.sort();
    return names;
}

TEST(PosixDirectories, ALinkKeepsItsBytesWhenTheFileIsReplaced) {
    support::TempDataDir data;
    PosixFileSystem fs;
    data.write("Z00", " 100 \r\n");
    ASSERT_TRUE(fs.makeDirectory(data.path("kept/")));
    EXPECT_FALSE(fs.makeDirectory(data.path("kept/")));
    ASSERT_TRUE(fs.link(data.path("Z00"), data.path("kept/Z00")));
    EXPECT_FALSE(fs.link(data.path("Z00"), data.path("kept/Z00")));
    EXPECT_FALSE(fs.link(data.path("kept"), data.path("kept/dir")));
    // The two names may share one file: writing into it in place would change kept/Z00 as well.
    ASSERT_TRUE(fs.replace(data.path("Z00"), " 200 \r\n"));
    EXPECT_EQ(data.read("kept/Z00"), " 100 \r\n");
    EXPECT_EQ(listed(fs, data.prefix()), QStringList({"Z00", "kept/"}));
    EXPECT_EQ(listed(fs, data.path("kept/")), QStringList({"Z00"}));
    EXPECT_FALSE(fs.list(data.path("Z00/")));
}

// A link to another file system is refused by the system; the bytes are copied instead.
TEST(PosixDirectories, ALinkAcrossFileSystemsIsACopy) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/mozura-XXXXXX"));
    support::TempDataDir data;
    // On one file system the link would succeed and the copy would go untested.
    if (!elsewhere.isValid() || QStorageInfo(elsewhere.path()) == QStorageInfo(data.prefix()))
        GTEST_SKIP() << "no second file system";
    PosixFileSystem fs;
    const QString from = elsewhere.filePath(QStringLiteral("Z00"));
    ASSERT_TRUE(fs.replace(from, " 100 \r\n"));
    ASSERT_TRUE(fs.link(from, data.path("Z00")));
    ASSERT_TRUE(fs.replace(from, " 200 \r\n"));
    EXPECT_EQ(data.read("Z00"), " 100 \r\n");
    EXPECT_FALSE(fs.link(from, data.path("Z00")));
}

TEST(PosixDirectories, ARenameNeverReplacesAndARemoveTakesTheFilesAlong) {
    support::TempDataDir data;
    PosixFileSystem fs;
    ASSERT_TRUE(fs.makeDirectory(data.path(".new/")));
    data.write(".new/Z00", " 1 \r\n");
    ASSERT_TRUE(fs.makeDirectory(data.path("taken/")));
    // The target is empty on purpose: a plain POSIX rename replaces an empty directory.
    EXPECT_FALSE(fs.renameDirectory(data.path(".new/"), data.path("taken/")));
    ASSERT_TRUE(fs.renameDirectory(data.path(".new/"), data.path("done/")));
    EXPECT_EQ(data.read("done/Z00"), " 1 \r\n");
    ASSERT_TRUE(fs.removeDirectory(data.path("done/")));
    EXPECT_FALSE(QDir(data.path("done")).exists());
    EXPECT_FALSE(fs.removeDirectory(data.path("done/")));
}

}  // namespace
}  // namespace store
