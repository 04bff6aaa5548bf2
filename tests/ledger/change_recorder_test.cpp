/*
 * Checks that ChangeRecorder, placed between a command and the file system, reports the changed
 * files with their bytes before and after. FirstWrites sits beneath it and works out the same list
 * on its own from the in-memory disk. The parameterized test runs a command between start() and
 * stop() and compares the two lists. Its cases aim at what earlier reads and existence checks may
 * have left behind, and at writes that change nothing in the end.
 */
#include "ledger/change/change_recorder.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace {

using ledger::WrittenFile;
using support::MemoryFileSystem;

const QString kA = QStringLiteral("d/a");
const QString kNew = QStringLiteral("d/new");
const QString kInner = QStringLiteral("d/sub/x");

// Under the recorder: the disk's bytes of each file just before its first write, looked at
// directly.
class FirstWrites final : public store::ForwardingFileSystem {
public:
    // The base forwards calls to the disk; disk_ keeps its real type, so that its files can be
    // looked at without going through read.
    explicit FirstWrites(MemoryFileSystem& disk) : ForwardingFileSystem(disk), disk_(disk) {}

    // Each file written with those bytes and the disk's now, left out when they are equal.
    std::vector<WrittenFile> changed() const {
        // The bytes after are taken at the time of this call, so it belongs after the command.
        // Files come in the order of their first writes.
        std::vector<WrittenFile> files;
        for (const WrittenFile& file : first_)
            if (file.before != state(file.path))
                files.push_back({file.path, file.before, state(file.path)});
        return files;
    }

    store::Written append(const QString& path, const QByteArray& bytes) override {
        // wrote must stand on the left: && runs it first, so the old bytes are noted before the
        // write can change them. It returns true on both paths and so does not hold back the
        // write.
        return wrote(path) && real_.append(path, bytes);
    }
    store::Written replace(const QString& path, const QByteArray& bytes) override {
        return wrote(path) && real_.replace(path, bytes);
    }
    store::Written create(const QString& path, const QByteArray& bytes) override {
        return wrote(path) && real_.create(path, bytes);
    }
    store::Written remove(const QString& path) override {
        return wrote(path) && real_.remove(path);
    }

private:
    // nullopt stands for a file that is not there, as distinct from an empty one.
    std::optional<QByteArray> state(const QString& path) const {
        return disk_.files.contains(path) ? std::optional(disk_.files.value(path)) : std::nullopt;
    }
    bool wrote(const QString& path) {
        // By a second write the disk already holds the command's own bytes, so a path already
        // noted is left as it is.
        for (const WrittenFile& file : first_)
            if (file.path == path) return true;
        first_.push_back({path, state(path), {}});
        return true;
    }

    MemoryFileSystem& disk_;
    std::vector<WrittenFile> first_;
};

struct RecordCase {
    const char* name;
    // The command gets the recorder as its file system and also the disk itself, so that it can
    // set and clear faults between calls.
    void (*command)(store::FileSystem& files, MemoryFileSystem& disk);
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class Recording : public testing::TestWithParam<RecordCase> {};

// Whatever the command did through it, the recorder holds each file with the bytes the disk
// held just before its first write and holds after the command.
TEST_P(Recording, MatchesTheDiskBeforeEachFirstWriteAndAfter) {
    MemoryFileSystem disk;
    disk.files = {{kA, "a1\r\n"}, {kInner, "x\r\n"}};
    disk.directories.insert("d/sub/");
    FirstWrites firstWrites(disk);
    ledger::ChangeRecorder recorder(firstWrites);
    recorder.start();
    GetParam().command(recorder, disk);
    const auto recorded = recorder.stop();

    ASSERT_TRUE(recorded);
    EXPECT_EQ(*recorded, firstWrites.changed());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, Recording,
    testing::Values(RecordCase{"ReadThenReplaced",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   fs.read(kA);
                                   fs.replace(kA, "a2\r\n");
                               }},
                    RecordCase{"AppendedAfterTheRead",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   fs.read(kA);
                                   fs.append(kA, "a2\r\n");
                                   fs.append(kA, "a3\r\n");
                               }},
                    RecordCase{"CheckedAbsentThenAppendedTwice",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   // The first append makes the file, so the state before is no
                                   // file; the second append must not replace that with n1.
                                   fs.exists(kNew);
                                   fs.append(kNew, "n1\r\n");
                                   fs.append(kNew, "n2\r\n");
                               }},
                    RecordCase{"CreatedThenRemoved",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   // There is no file before and none after, so the expected list
                                   // is empty.
                                   fs.exists(kNew);
                                   fs.create(kNew, "n\r\n");
                                   fs.remove(kNew);
                               }},
                    RecordCase{"ReplacedBackToItsBytes",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   const auto bytes = fs.read(kA);
                                   fs.replace(kA, "a2\r\n");
                                   fs.replace(kA, *bytes);
                               }},
                    RecordCase{"FailedReplaceThatChangedNothing",
                               [](store::FileSystem& fs, MemoryFileSystem& disk) {
                                   // The attempt is noted, yet the disk keeps a1, and equal states
                                   // drop the file from the list.
                                   fs.read(kA);
                                   disk.failingWrites.insert(kA);
                                   fs.replace(kA, "a2\r\n");
                               }},
                    RecordCase{"FailedCreateOverAFile",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   fs.create(kA, "other\r\n");
                               }},
                    RecordCase{"ReadThenItsDirectoryRemovedAndMadeAgain",
                               [](store::FileSystem& fs, MemoryFileSystem&) {
                                   // Bytes read before the directory was removed may be out of
                                   // date. The state before must be what the disk holds at the
                                   // create.
                                   fs.read(kInner);
                                   fs.removeDirectory("d/sub/");
                                   fs.makeDirectory("d/sub/");
                                   fs.create(kInner, "y\r\n");
                               }},
                    RecordCase{"ReadWhileUnreadableThenReadableAgain",
                               [](store::FileSystem& fs, MemoryFileSystem& disk) {
                                   // The failed read must not count against the file: it is
                                   // readable again at the replace, so a1 is known and the change
                                   // can be recorded.
                                   disk.unreadable.insert(kA);
                                   fs.read(kA);
                                   disk.unreadable.clear();
                                   fs.replace(kA, "a2\r\n");
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A file whose bytes before cannot be read makes the change one that cannot be taken back.
TEST(Recording, AnUnreadableFileBeforeItsWriteLosesTheChange) {
    // Here the file is still unreadable at its first write, so its old bytes cannot be known, and
    // stop() gives no list at all instead of one with a gap.
    MemoryFileSystem disk;
    disk.files = {{kA, "a1\r\n"}};
    disk.unreadable.insert(kA);
    ledger::ChangeRecorder recorder(disk);
    recorder.start();
    recorder.replace(kA, "a2\r\n");
    EXPECT_FALSE(recorder.stop());
}

}  // namespace
