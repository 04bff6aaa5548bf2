/*
 * Drives chooseItem, removeItem and addItem on menuna.dat, a file with one line per category that
 * holds its name and up to 20 items. Each test puts a small file into memory, runs a command on
 * the category 食費 or on the last line, and reads the file back. A change that succeeds must
 * rewrite that one line and fill it up to 20 entries, while a refused one must leave the bytes as
 * they were. The two parameterized suites cover these two outcomes, and the single tests cover
 * sequences and messages.
 */
#include "ledger/editors/item_list.h"

#include <gtest/gtest.h>

#include "store/text_file.h"
#include "support/memory_file_system.h"

namespace {

using support::MemoryFileSystem;

// Pads with empty entries until 20 commas follow the category: a line with 4 items gets 16 more.
// The count passed must match the items already in the line.
QString filled(const QString& line, int entries) {
    return line + QString(20 - entries, u',');
}

// The other lines keep their bytes, odd line ends included.
const QString kIncome = "収入,給料\r\n";
// Ends in a bare line feed, unlike its neighbours, so a command that evened out the line ends
// would be caught.
const QString kOther = "交際費,祝儀\n";

class ItemList : public testing::Test {
protected:
    // 食費 is the second of four lines, which foodLine relies on, and 雑費 comes last without a line
    // end.
    void put(const QString& foodLine) {
        files.put("menuna.dat", kIncome + foodLine + "\r\n" + kOther + "雑費");
    }
    QString foodLine() const { return store::splitLines(files.text("menuna.dat")).at(1); }
    // The line end checked before kOther belongs to the 食費 line, so the rewritten line has to keep
    // its CRLF too.
    void expectOthersUnchanged() {
        const QString content = files.text("menuna.dat");
        EXPECT_TRUE(content.startsWith(kIncome));
        EXPECT_TRUE(content.endsWith("\r\n" + kOther + "雑費"));
    }

    MemoryFileSystem files;
    // Points at files above, so what a command writes is what the checks read.
    store::DataDir dir{&files, {}};
};

struct ItemCase {
    const char* name;
    ledger::ItemListChange (*command)(const store::DataDir&, const QString&, const QString&);
    const char* line;
    const char* item;
    const char* after;  // the line before filling up to 20 entries
    int entries;
};

// Without this, GoogleTest would print the raw bytes of the struct, pointers included, when a case
// fails.
void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCommands : public ItemList, public testing::WithParamInterface<ItemCase> {};

TEST_P(ItemCommands, RewriteOnlyTheCategoryLine) {
    const ItemCase& c = GetParam();
    put(QString::fromUtf8(c.line));
    const ledger::ItemListChange change = c.command(dir, "食費", QString::fromUtf8(c.item));
    EXPECT_TRUE(change.shown);
    EXPECT_EQ(change.entries.size(), 20);
    EXPECT_EQ(foodLine(), filled(QString::fromUtf8(c.after), c.entries));
    expectOthersUnchanged();
}

// Removing frees the last place, which then holds a star: 米, 18 empty entries and * make 20, so
// nothing is left to fill. Adding to a full line pushes out the last item, here t. The name of a
// case becomes part of the test name, so it must be unique in its suite and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Commands, ItemCommands,
    testing::Values(ItemCase{"ChooseMovesToFront", ledger::chooseItem, "食費,米,パン,肉,魚", "肉",
                             "食費,肉,米,パン,魚", 4},
                    ItemCase{"ChooseMatchesWholeNames", ledger::chooseItem, "食費,玄米,米", "米",
                             "食費,米,玄米", 2},
                    ItemCase{"ChooseFirstKeepsOrder", ledger::chooseItem, "食費,米,パン", "米",
                             "食費,米,パン", 2},
                    ItemCase{"RemoveLeavesStarLast", ledger::removeItem, "食費,パン,米", "パン",
                             "食費,米,,,,,,,,,,,,,,,,,,,*", 20},
                    ItemCase{"AddPutsFirst", ledger::addItem, "食費,米,パン", "肉",
                             "食費,肉,米,パン", 3},
                    ItemCase{"AddDropsTheTwentieth", ledger::addItem,
                             "食費,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s,t", "新",
                             "食費,新,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p,q,r,s", 20}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnchangedCase {
    const char* name;
    ledger::ItemListChange (*command)(const store::DataDir&, const QString&, const QString&);
    const char* item;
};

void PrintTo(const UnchangedCase& c, std::ostream* os) {
    *os << c.name;
}

class ItemCommandsLeaveFile : public ItemList, public testing::WithParamInterface<UnchangedCase> {};

TEST_P(ItemCommandsLeaveFile, Unchanged) {
    put("食費,玄米,パン");
    // The stored bytes are compared, not decoded text, so even a rewrite with the same meaning
    // would fail.
    const QByteArray before = files.files["menuna.dat"];
    const ledger::ItemListChange change =
        GetParam().command(dir, "食費", QString::fromUtf8(GetParam().item));
    EXPECT_FALSE(change.shown);
    EXPECT_TRUE(change.written.empty());
    EXPECT_EQ(files.files["menuna.dat"], before);
}

// Adding compares more loosely than choosing: 米 is refused while 玄米 is listed, though chooseItem
// tells the two apart. A comma would split the item in two, and 𠮷 cannot be stored in CP932.
INSTANTIATE_TEST_SUITE_P(Cases, ItemCommandsLeaveFile,
                         testing::Values(UnchangedCase{"AddExisting", ledger::addItem, "パン"},
                                         UnchangedCase{"AddPartOfAName", ledger::addItem, "米"},
                                         UnchangedCase{"AddEmpty", ledger::addItem, ""},
                                         UnchangedCase{"AddWithComma", ledger::addItem, "米,麦"},
                                         UnchangedCase{"AddNoCp932Form", ledger::addItem, "𠮷"},
                                         UnchangedCase{"AddEndingInCarryOver", ledger::addItem,
                                                       "前月繰越"},
                                         UnchangedCase{"ChooseUnknown", ledger::chooseItem, "肉"},
                                         UnchangedCase{"RemoveUnknown", ledger::removeItem, "肉"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Choosing first moves 肉 to the front, so the removal has to find it by name at its new place and
// close the gap there.
TEST_F(ItemList, ClickThenDoubleClickRemovesTheChosenItem) {
    put("食費,米,パン,肉");
    ledger::chooseItem(dir, "食費", "肉");
    ledger::removeItem(dir, "食費", "肉");
    EXPECT_EQ(foodLine(), "食費,米,パン,,,,,,,,,,,,,,,,,,*");
}

// An item is what registering puts into a head: one ending in 繰越 is refused with a message.
TEST_F(ItemList, AddingAnItemEndingInCarryOverSaysWhy) {
    put("食費,米");
    const ledger::ItemListChange change = ledger::addItem(dir, "食費", "前月繰越");
    EXPECT_FALSE(change.shown);
    EXPECT_EQ(
        change.status.message,
        "「前月繰越」は「繰越」で終わるため繰越の行と見分けられません。別の名前にしてください");
}

// The file has no final line end, so last() is the 雑費 line and not an empty string after it.
TEST_F(ItemList, EmptyCategoryMeansTheLastLine) {
    put("食費,米");
    ledger::addItem(dir, "", "紙");
    EXPECT_EQ(store::splitLines(files.text("menuna.dat")).last(), filled("雑費,紙", 1));
}

}  // namespace
