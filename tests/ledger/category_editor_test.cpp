/*
 * Checks the editor of menuna.dat, a CP932 list of sixteen lines, each a category name followed by
 * its items. openCategoryEditor hands out the text with a message, and saveCategoryEditor writes
 * it back or returns a message that says why not. A wrong number of lines, an item ending in 繰越
 * and characters CP932 lacks are refused, and the old bytes must survive a refusal as well as a
 * failed write.
 */
#include "ledger/editors/category_editor.h"

#include <gtest/gtest.h>

#include "store/text_file.h"
#include "support/cp932_bytes.h"
#include "support/memory_file_system.h"
#include "text/cp932.h"

namespace {

using support::cp932;
using support::MemoryDataDir;
using support::numberedLines;

// "収入,給料," then lines "外食,k<n>" for the other 15 categories.
QByteArray sixteenLines() {
    return cp932("収入,給料,\r\n") + numberedLines(15, cp932("外食,k"));
}

QString decoded(const QByteArray& bytes) {
    return text::decodeCp932(bytes);
}

class CategoryEditor : public testing::Test {
protected:
    MemoryDataDir data;
};

TEST_F(CategoryEditor, OpensEveryLineWithItsBreakAndSavesItUnchanged) {
    data.file("menuna.dat") = sixteenLines();
    const ledger::EditorOpen opened = ledger::openCategoryEditor(data.dir);
    EXPECT_EQ(opened.text, decoded(sixteenLines()));
    EXPECT_EQ(opened.message,
              QStringLiteral("行数は16に固定.1行目の収入、15行目、16行目の口座関連の項目名は"
                             "変更しないでください."));

    EXPECT_TRUE(ledger::saveCategoryEditor(data.dir, opened.text).done);
    EXPECT_EQ(data.file("menuna.dat"), sixteenLines());
}

TEST_F(CategoryEditor, SavesSixteenLinesWithoutAFinalBreakAsTyped) {
    QByteArray typed = sixteenLines();
    // Drops the last CR LF. The sixteenth line still counts without its break, and the save does
    // not add one.
    typed.chop(2);
    EXPECT_TRUE(ledger::saveCategoryEditor(data.dir, decoded(typed)).done);
    EXPECT_EQ(data.file("menuna.dat"), typed);
}

// A break ends a line and does not begin another: sixteen lines with their breaks count 16, one
// more character or one more break makes 17, and empty text counts 0.
struct WrongCount {
    const char* name;
    QByteArray text;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongCount.
void PrintTo(const WrongCount& c, std::ostream* os) {
    *os << c.name;
}

class CategoryEditorRefuses : public testing::TestWithParam<WrongCount> {};

TEST_P(CategoryEditorRefuses, WrongNumberOfLinesLeavingTheFile) {
    MemoryDataDir data;
    data.file("menuna.dat") = sixteenLines();
    const ledger::EditorSave saved = ledger::saveCategoryEditor(data.dir, decoded(GetParam().text));
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.message, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(data.file("menuna.dat"), sixteenLines());
}

// The lambda makes the case name part of the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Texts, CategoryEditorRefuses,
                         testing::Values(WrongCount{"SeventeenthLineAfterTheBreaks",
                                                    sixteenLines() + "x",
                                                    "行数は16にしてください(現在 17)"},
                                         WrongCount{"EmptyLineAtTheEnd", sixteenLines() + "\r\n",
                                                    "行数は16にしてください(現在 17)"},
                                         WrongCount{"FifteenLines", numberedLines(15, "c,"),
                                                    "行数は16にしてください(現在 15)"},
                                         WrongCount{"Empty", "", "行数は16にしてください(現在 0)"}),
                         [](const auto& info) { return std::string(info.param.name); });

// An item name is what registering puts into a head: one ending in 繰越 would be taken for
// the carry-over line. The save is refused, naming the line.
TEST_F(CategoryEditor, ItemEndingInCarryOverIsRefusedByItsLine) {
    data.file("menuna.dat") = sixteenLines();
    // The last item ends in a blank: the check looks past it, and the message quotes the trimmed
    // name.
    for (const char* item : {"前月繰越", "繰越", "繰越 "}) {
        QStringList lines = store::splitLines(decoded(sixteenLines()));
        // Messages count lines from 1, so index 3 is reported as 4行目.
        lines[3] += u',' + QString::fromUtf8(item);
        const ledger::EditorSave saved = ledger::saveCategoryEditor(data.dir, lines.join("\r\n"));
        EXPECT_FALSE(saved.done) << item;
        EXPECT_EQ(saved.message,
                  QStringLiteral("4行目: 「%1」は「繰越」で終わるため繰越の行と見分けられません。"
                                 "別の名前にしてください")
                      .arg(QString::fromUtf8(item).trimmed()))
            << item;
        EXPECT_EQ(data.file("menuna.dat"), sixteenLines()) << item;
    }
    // A category name is no item, and 繰越 inside an item is no carry-over.
    QStringList lines = store::splitLines(decoded(sixteenLines()));
    // The category field holds the bare word and the item merely begins with it, so a search for
    // the word anywhere in the line would refuse this text.
    lines[3] = QStringLiteral("繰越,繰越金の利息");
    EXPECT_TRUE(ledger::saveCategoryEditor(data.dir, lines.join("\r\n")).done);
}

// A missing file opens as empty text with a message instead of blocking the editor, so the list
// can be typed in and saved from nothing.
TEST_F(CategoryEditor, MissingFileOpensEmptyAndSavingCreatesIt) {
    const ledger::EditorOpen opened = ledger::openCategoryEditor(data.dir);
    EXPECT_TRUE(opened.text.isEmpty());
    EXPECT_EQ(opened.message, QStringLiteral("menuna.dat（項目、品目ﾃﾞｰﾀがありません)"));

    EXPECT_TRUE(ledger::saveCategoryEditor(data.dir, decoded(sixteenLines())).done);
    EXPECT_EQ(data.file("menuna.dat"), sixteenLines());
}

TEST_F(CategoryEditor, FailedOrUnencodableSaveKeepsTheOldFileAndSaysSo) {
    data.file("menuna.dat") = sixteenLines();
    const QString sushi = QString::fromUtf8("\U0001F363");  // has no CP932 form
    // Put before the first line, the character leaves the count at sixteen, so it is the encoding
    // that refuses the text.
    const ledger::EditorSave refused =
        ledger::saveCategoryEditor(data.dir, sushi + decoded(sixteenLines()));
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message, text::unencodableMessage(sushi));

    data.fs.failingWrites.insert(data.dir.path(QStringLiteral("menuna.dat")));
    const ledger::EditorSave failed = ledger::saveCategoryEditor(data.dir, decoded(sixteenLines()));
    EXPECT_FALSE(failed.done);
    EXPECT_FALSE(failed.message.isEmpty());
    EXPECT_EQ(data.file("menuna.dat"), sixteenLines());
}

}  // namespace
