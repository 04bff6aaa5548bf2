/*
 * Checks the readers of two small settings files against files held in memory: the environment
 * file that gives the data directory prefix, and the graph scale. Both take the first field of the
 * first line.
 */
#include <gtest/gtest.h>

#include "store/env_file.h"
#include "store/graph_scale_file.h"
#include "store/text_file.h"
#include "support/cp932_bytes.h"
#include "support/memory_file_system.h"
#include "support/printers.h"

namespace store {
namespace {

TEST(EnvFile, FirstFieldIsTheDataDirectoryPrefix) {
    const struct {
        const char* name;
        QByteArray content;
        QString prefix;
    } cases[] = {
        {"quoted", "\"/home/a/data/\"\r\n", "/home/a/data/"},
        {"quoted with a comma inside", "\"/a,b/\",x\r\n", "/a,b/"},
        {"plain up to the comma, blanks removed", "  /data/  ,second\r\n", "/data/"},
        {"plain to the line end", "data/\r\nignored\r\n", "data/"},
        {"kanji in CP932", support::cp932("\"/家計/\"\r\n"), "/家計/"},
        {"backslash of a drive", "\"C:\\DATA\\\"\r\n", "C:\\DATA\\"},
    };
    for (const auto& c : cases) {
        support::MemoryFileSystem fs;
        fs.files["mozu.env"] = c.content;
        EXPECT_EQ(readDataDirPrefix(fs), c.prefix) << c.name;
    }
    support::MemoryFileSystem none;
    // QString compares null and empty as equal, so this holds for either.
    EXPECT_EQ(readDataDirPrefix(none), QString());
}

TEST(GraphScaleFile, TypedTextIsTheLineAndItsValueTheScale) {
    support::MemoryDataDir data;
    EXPECT_EQ(readGraphScale(data.dir), std::nullopt);
    ASSERT_TRUE(replaceText(*data.dir.fs, graphScalePath(data.dir), graphScaleText("150")));
    EXPECT_EQ(data.file("G倍率.dat"), QByteArray("150\r\n"));
    EXPECT_EQ(readGraphScale(data.dir), 150);
    // Set directly, past the writer, to show that the reader drops blanks and whatever follows the
    // comma: 75 remains.
    data.file("G倍率.dat") = " 75 ,x\r\n";
    EXPECT_EQ(readGraphScale(data.dir), 75);
}

}  // namespace
}  // namespace store
