/*
 * Saves edited account lists into a data directory in memory and compares the resulting files byte
 * for byte. An account's number is its line in the list, and that number names its balance file
 * and its month file. The tests hold the save to two promises: a new line gets both files, and
 * what an account already has stays as it was. Refused lists have to leave the whole directory
 * untouched, while a read or write that fails midway is reported by the name of its file.
 */
#include "ledger/editors/account_editor.h"

#include <gtest/gtest.h>

#include "support/cp932_bytes.h"
#include "support/memory_file_system.h"
#include "text/cp932.h"

namespace {

using support::cp932;
using support::MemoryDataDir;
using support::numberedLines;

// The month for which a save makes the files of new accounts, hence the 2612 in their names.
const text::MonthKey kMonth{QStringLiteral("26"), QStringLiteral("12")};
// Two accounts, each with its files.
const QByteArray kTwoAccounts = cp932("現金\r\n銀行\r\n");
// The exact bytes of a new account's files, blanks included: a balance of zero and a carry-over of
// zero on the first of the month.
const QByteArray kNewBalance(" 0 \r\n");
const QByteArray kNewMonth = cp932("\"1201繰越\",1, 0\r\n");

class AccountEditor : public testing::Test {
protected:
    // The second account has a balance but no month file. A save that filled in month files for
    // old accounts would therefore be noticed.
    void SetUp() override {
        data.file("口座名.dat") = kTwoAccounts;
        data.file("Z01") = " 1200 \r\n";
        data.file("Z02") = "-5\r\n";
        data.file("G012612.d20") = cp932("\"1201繰越\",1, 1200\r\n");
    }
    // Takes the bytes as the file would hold them and decodes them, since the editor hands over
    // text.
    ledger::EditorSave save(const QByteArray& list) {
        return ledger::saveAccountEditor(data.dir, text::decodeCp932(list), kMonth);
    }

    MemoryDataDir data;
};

// The text goes from open to save untouched. Comparing all files shows both a changed byte and a
// file created without need.
TEST_F(AccountEditor, UnchangedListRewritesIdenticalBytesAndCreatesNothing) {
    const auto before = data.fs.files;
    const QString opened = ledger::openAccountEditor(data.dir);
    EXPECT_TRUE(ledger::saveAccountEditor(data.dir, opened, kMonth).done);
    EXPECT_EQ(data.fs.files, before);
}

TEST_F(AccountEditor, NewAccountGetsItsBalanceAndMonthFiles) {
    // The third line becomes account 03. The list is stored as typed, without a line break added
    // at its end.
    const QByteArray list = kTwoAccounts + cp932("郵便");  // no final break
    EXPECT_TRUE(save(list).done);
    EXPECT_EQ(data.file("口座名.dat"), list);
    EXPECT_EQ(data.file("Z03"), kNewBalance);
    EXPECT_EQ(data.file("G032612.d20"), kNewMonth);
    EXPECT_EQ(data.file("Z01"), QByteArray(" 1200 \r\n"));
    EXPECT_FALSE(data.has("Z04"));
}

// Each line is an account: an empty or blank line would be an account without a name, with
// its files. The save is refused, naming the line; a line break at the end starts no line.
TEST_F(AccountEditor, EmptyOrBlankLineIsRefusedByItsNumber) {
    const struct {
        const char* name;
        QByteArray text;
        const char* message;
    } cases[] = {
        {"empty line at the end", kTwoAccounts + "\r\n",
         "3行目が空です。口座名を書くか、その行を消してください"},
        {"empty line between", cp932("現金\r\n\r\n銀行\r\n"),
         "2行目が空です。口座名を書くか、その行を消してください"},
        {"blanks only", kTwoAccounts + " \t\r\nc\r\n",
         "3行目が空です。口座名を書くか、その行を消してください"},
        {"full-width blank", kTwoAccounts + cp932("　"),
         "3行目が空です。口座名を書くか、その行を消してください"},
        {"only a line break", "\r\n", "1行目が空です。口座名を書くか、その行を消してください"},
        {"name ending in carry-over", kTwoAccounts + cp932("次期繰越\r\n"),
         "3行目: 「次期繰越」は「繰越」で終わるため繰越の行と見分けられません。"
         "別の名前にしてください"},
    };
    // The cases share one directory, so the bytes are taken anew before each; the refusals leave
    // it fit for the accepted save after the loop.
    for (const auto& c : cases) {
        const auto before = data.fs.files;
        const ledger::EditorSave saved = save(c.text);
        EXPECT_FALSE(saved.done) << c.name;
        EXPECT_EQ(saved.message, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(data.fs.files, before) << c.name;
        // Fewer lines than the list, but refused: no question about moved accounts first.
        EXPECT_TRUE(ledger::accountsMovedBySave(data.dir, text::decodeCp932(c.text)).empty())
            << c.name;
    }
    EXPECT_TRUE(save(kTwoAccounts).done);  // its last line break is no line
    EXPECT_FALSE(data.has("Z03"));
}

TEST_F(AccountEditor, ThirtyAccountsAcceptedThirtyOneRefusedUntouched) {
    // Thirty is the last number accepted. This save really creates the accounts, so the bytes for
    // the refusal are taken only afterwards.
    EXPECT_TRUE(save(numberedLines(30, "a")).done);
    EXPECT_EQ(data.file("Z30"), kNewBalance);
    EXPECT_FALSE(data.has("Z31"));

    const auto before = data.fs.files;
    const ledger::EditorSave refused = save(numberedLines(31, "a"));
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message, QStringLiteral("口座数は 30以下にしてください"));
    EXPECT_EQ(data.fs.files, before);
}

// A missing balance file marks the account as new, yet its month file may already hold entries.
// Only the missing file is made; writing a fresh month here would lose the 700 booked on the 5th.
TEST_F(AccountEditor, ExistingMonthFileOfAnAccountWithoutBalanceIsKept) {
    const QByteArray entries = cp932("\"1201繰越\",1, 0\r\n\"1205x\",3,700\r\n");
    data.file("G032612.d20") = entries;
    EXPECT_TRUE(save(kTwoAccounts + "c\r\n").done);
    EXPECT_EQ(data.file("G032612.d20"), entries);
    EXPECT_EQ(data.file("Z03"), kNewBalance);
}

// Unreadable is not the same as missing: taking Z02 for a new account would overwrite -5 with 0.
// The save goes on to the third account all the same and reports the failure at the end.
TEST_F(AccountEditor, UnreadableBalanceFileIsReportedAndItsMonthFileKept) {
    data.fs.unreadable.insert(data.dir.path(QStringLiteral("Z02")));
    // Removed so that the first account has a balance but no month file, which must not make it
    // count as new.
    data.fs.files.remove(data.dir.path(QStringLiteral("G012612.d20")));
    const ledger::EditorSave saved = save(kTwoAccounts + "c\r\n");
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.message, QStringLiteral("Z02が読めません"));
    EXPECT_EQ(data.file("Z02"), QByteArray("-5\r\n"));
    EXPECT_FALSE(data.has("G022612.d20"));
    EXPECT_FALSE(data.has("G012612.d20"));  // Z01 exists: the account is left alone
    EXPECT_EQ(data.file("Z03"), kNewBalance);
}

// A failed write stops the save at once, so the fourth account gets nothing. Saving the same list
// again once writes succeed completes what was left undone.
TEST_F(AccountEditor, FailedWriteEndsTheSaveWithAMessage) {
    data.fs.failingWrites.insert(data.dir.path(QStringLiteral("Z03")));
    const ledger::EditorSave saved = save(kTwoAccounts + "c\r\nd\r\n");
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.message, QStringLiteral("Z03に書き込めませんでした"));
    EXPECT_FALSE(data.has("Z04"));

    data.fs.failingWrites.clear();
    EXPECT_TRUE(save(kTwoAccounts + "c\r\nd\r\n").done);
    EXPECT_EQ(data.file("Z03"), kNewBalance);
}

TEST_F(AccountEditor, UnencodableNameWritesNothing) {
    const auto before = data.fs.files;
    // Calls the editor directly, because the save helper takes cp932 bytes and this character has
    // none.
    const ledger::EditorSave saved = ledger::saveAccountEditor(
        data.dir, text::decodeCp932(kTwoAccounts) + QString::fromUtf8("\U0001F363"), kMonth);
    EXPECT_FALSE(saved.done);
    EXPECT_FALSE(saved.message.isEmpty());
    EXPECT_EQ(data.fs.files, before);
}

}  // namespace
