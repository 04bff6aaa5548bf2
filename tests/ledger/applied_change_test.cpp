/*
 * Checks that the list of written files a change returns agrees with what happened on an in-memory
 * disk. The shared fixture first settles a three-month book, so that differences seen later come
 * from the change under test. One suite compares the list with the disk before and after; the
 * other breaks the disk first and expects a message, an empty list and unchanged files. Both copy
 * the disk's files before calling applyChange. The last test merges such lists without a disk.
 */
#include <gtest/gtest.h>

#include "ledger/carry_forward.h"
#include "ledger/change/book_change.h"
#include "support/memory_file_system.h"
#include "support/printers.h"
#include "support/temp_data_dir.h"

namespace ledger {
namespace {

using support::carryLine;
using Files = decltype(support::MemoryFileSystem::files);

// The bytes are captured by value, because the edit is kept in a BookChange and run later, when
// the caller's argument may be gone.
BookChange::Edit replacedBy(const QByteArray& bytes) {
    return [bytes](const std::optional<QByteArray>&) { return std::optional(bytes); };
}

// A file that does not exist counts as empty, so the line becomes its first one.
BookChange::Edit appended(const QByteArray& line) {
    return [line](const std::optional<QByteArray>& old) {
        return std::optional(old.value_or(QByteArray()) + line);
    };
}

// Cash from January to March 1996 and its balance, as a carry-forward leaves them, beside
// the category list and the budget.
class AppliedChangeTest : public testing::Test {
protected:
    void SetUp() override {
        dir.file("G009601.d20") = carryLine("01", " 100") + "\"0110a\",3,40\r\n\"0112b\",3,20\r\n";
        dir.file("G009602.d20") = carryLine("02", " 0") + "\"0210c\",3,10\r\n";
        dir.file("G009603.d20") = carryLine("03", " 0");
        dir.file("Z00") = " 0 \r\n";
        dir.file("menuna.dat") = "a\r\n";
        dir.file("yosan.d20") = "1\r\n";
        // Fills in what is written as 0 above: 100 - 40 - 20 leaves 40 for February's first line,
        // 40 - 10 leaves 30 for March's and for Z00. Without it, any later carry-forward would
        // rewrite these files whatever the tested edit did.
        ASSERT_TRUE(carryForward(book(), "00", {"96", "01"}));
    }
    Book book() { return {dir.dir, {"96", "03"}}; }
    // Gives nullopt for an absent file, which files.value() alone would not tell from an empty
    // one.
    std::optional<QByteArray> state(const Files& files, const QString& name) {
        const QString path = dir.dir.path(name);
        return files.contains(path) ? std::optional(files.value(path)) : std::nullopt;
    }

    support::MemoryDataDir dir;
};

struct ListedCase {
    const char* name;
    BookChange (*change)();
    std::vector<QString> written;  // the files whose bytes changed, in the order first written
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ListedCase.
void PrintTo(const ListedCase& c, std::ostream* os) {
    *os << c.name;
}

class ListedFiles : public AppliedChangeTest, public testing::WithParamInterface<ListedCase> {};

// The list names every file whose bytes the change moved, with the disk's bytes before and
// after, and no other.
TEST_P(ListedFiles, AreTheFilesTheDiskShowsChangedWithTheirBytes) {
    const auto before = dir.fs.files;
    const AppliedChange applied = applyChange(book(), GetParam().change());
    ASSERT_TRUE(applied) << applied.status.message.toStdString();

    std::vector<WrittenFile> expected;
    for (const QString& name : GetParam().written)
        expected.push_back({dir.dir.path(name), state(before, name), state(dir.fs.files, name)});
    EXPECT_EQ(applied.written, expected);
    QStringList changed;
    // Keys from both sides are needed: a removed file stands only in the first, a new one only in
    // the second. The contains() test tells a missing file from an empty one, and mid(2) takes off
    // the "d/".
    for (const QString& path : before.keys() + dir.fs.files.keys())
        if (before.value(path) != dir.fs.files.value(path) ||
            before.contains(path) != dir.fs.files.contains(path))
            changed.append(path.mid(2));
    changed.removeDuplicates();
    changed.sort();
    QStringList listed(GetParam().written.begin(), GetParam().written.end());
    listed.sort();
    EXPECT_EQ(changed, listed);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListedFiles,
    testing::Values(
        ListedCase{"OneFileWithoutTheJournal",
                   [] {
                       BookChange change;
                       change.files.push_back({"d/menuna.dat", replacedBy("b\r\n")});
                       return change;
                   },
                   {"menuna.dat"}},
        ListedCase{"AnEntryWithTheLaterMonthsAndTheBalanceItsCarryForwardRewrote",
                   [] {
                       // The new entry of 5 lowers January's end from 40 to 35, so February opens
                       // with 35, March with 25, and Z00 becomes 25: four files move though one is
                       // edited.
                       BookChange change;
                       change.files.push_back({"d/G009601.d20", appended("\"0115d\",3,5\r\n")});
                       change.carries.push_back({"00", {"96", "01"}});
                       return change;
                   },
                   {"G009601.d20", "G009602.d20", "G009603.d20", "Z00"}},
        ListedCase{"ACarryForwardThatLeftTheLaterMonthsAsTheyWere",
                   [] {
                       // The same two entries in the other order still add up to 60, so the later
                       // months and Z00 come out with the bytes they already hold.
                       BookChange change;
                       change.files.push_back(
                           {"d/G009601.d20", replacedBy(carryLine("01", " 100") +
                                                        "\"0112b\",3,20\r\n\"0110a\",3,40\r\n")});
                       change.carries.push_back({"00", {"96", "01"}});
                       return change;
                   },
                   {"G009601.d20"}},
        ListedCase{"TwoEditsOfOneFileAndARemoval",
                   [] {
                       // The two edits of menuna.dat make one listed file, from its first bytes to
                       // its last, and the removed file is listed with no bytes after.
                       BookChange change;
                       change.files.push_back({"d/yosan.d20", {}, true});
                       change.files.push_back({"d/menuna.dat", appended("b\r\n")});
                       change.files.push_back({"d/menuna.dat", appended("c\r\n")});
                       return change;
                   },
                   {"yosan.d20", "menuna.dat"}},
        ListedCase{"AFileMadeAndTakenAwayAgain",
                   [] {
                       // new.dat is absent at both ends and menuna.dat ends with the bytes it had,
                       // so the expected list is empty.
                       BookChange change;
                       change.files.push_back({"d/new.dat", replacedBy("n\r\n")});
                       change.files.push_back({"d/new.dat", {}, true});
                       change.files.push_back({"d/menuna.dat", replacedBy("a\r\n")});
                       return change;
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailedCase {
    const char* name;
    void (*breakDisk)(support::MemoryFileSystem& fs);
    const char* message;
};

void PrintTo(const FailedCase& c, std::ostream* os) {
    *os << c.name;
}

class FailedChange : public AppliedChangeTest, public testing::WithParamInterface<FailedCase> {};

// A change that failed lists nothing, whether it stopped before the journal or was put back
// after it.
TEST_P(FailedChange, ListsNothingBesideItsFailure) {
    GetParam().breakDisk(dir.fs);
    const auto before = dir.fs.files;
    BookChange change;
    change.files.push_back({"d/G009601.d20", appended("\"0115d\",3,5\r\n")});
    change.files.push_back({"d/menuna.dat", replacedBy("b\r\n")});
    change.carries.push_back({"00", {"96", "01"}});
    const AppliedChange applied = applyChange(book(), change);

    EXPECT_EQ(applied.status.message, QString::fromUtf8(GetParam().message));
    EXPECT_FALSE(applied);
    EXPECT_TRUE(applied.written.empty());
    // Compares the whole map, so a half-written month or a file left behind by the attempt would
    // show too.
    EXPECT_EQ(dir.fs.files, before);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedChange,
                         testing::Values(FailedCase{"AFileThatCannotBeRead",
                                                    [](support::MemoryFileSystem& fs) {
                                                        fs.unreadable.insert("d/menuna.dat");
                                                    },
                                                    "menuna.datが読めません"},
                                         FailedCase{"ABalanceThatCannotBeWrittenAfterTheJournal",
                                                    [](support::MemoryFileSystem& fs) {
                                                        // The entry of 5 moves Z00 from 30 to 25, so this
                                                        // write is needed. The month files come before Z00
                                                        // in the order of writing and have to be put back.
                                                        fs.failingWrites.insert("d/Z00");
                                                    },
                                                    "Z00に書き込めませんでした"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One command's changes in turn: each file keeps its first bytes before and its last after;
// one that ended as it was goes.
TEST(AddWritten, MergesTheChangesOfOneCommand) {
    std::vector<WrittenFile> written{{"a", "a1", "a2"}, {"b", std::nullopt, "b1"}};
    // a goes from a1 over a2 to a3 and is kept as a1 to a3; b goes from absent to b1 and back, so
    // it drops out; c is new and is added as it stands.
    addWritten(written, {{"a", "a2", "a3"}, {"b", "b1", std::nullopt}, {"c", "c1", "c2"}});
    EXPECT_EQ(written, (std::vector<WrittenFile>{{"a", "a1", "a3"}, {"c", "c1", "c2"}}));
}

}  // namespace
}  // namespace ledger
