/*
 * Checks how budgets typed one to a line become the lines of yosan.d20, and how the editor opens
 * and saves that file. The parameterised tests call store::budgetFileText directly, which pairs
 * each typed line with the category name at the same position. The fixture tests go through
 * openBudgetEditor and saveBudgetEditor on a data directory in memory, where menuna.dat supplies
 * the names, and check that a refused or failed save keeps the old budgets.
 */
#include "ledger/editors/budget_editor.h"

#include <gtest/gtest.h>

#include "store/budget_file.h"
#include "support/cp932_bytes.h"
#include "support/memory_file_system.h"
#include "text/cp932.h"

namespace {

using support::MemoryDataDir;

struct BudgetCase {
    const char* name;
    const char* typed;
    const char* file;
};

// Found by GoogleTest through argument-dependent lookup, so a failure shows the case's name
// instead of raw bytes.
void PrintTo(const BudgetCase& c, std::ostream* os) {
    *os << c.name;
}

class BudgetLines : public testing::TestWithParam<BudgetCase> {};

TEST_P(BudgetLines, OneLinePerCategory) {
    // Three categories, so each expected text has three lines however many were typed.
    const QStringList names = {QStringLiteral("収入"), QStringLiteral("食費"), QStringLiteral("b")};
    EXPECT_EQ(store::budgetFileText(names, QString::fromUtf8(GetParam().typed)),
              QString::fromUtf8(GetParam().file));
}

// Too few typed lines leave the remaining budgets empty, as in "b,"; a fourth line has no category
// and is dropped. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, BudgetLines,
    testing::Values(
        BudgetCase{"EveryLineEnded", "1\r\n2\r\n3\r\n", "収入,1\r\n食費,2\r\nb,3\r\n"},
        BudgetCase{"LastBudgetWithoutBreak", "1\r\n2\r\n3", "収入,1\r\n食費,2\r\nb,3\r\n"},
        BudgetCase{"ShortTextRestIsLastBudget", "1\r\n20 00", "収入,1\r\n食費,20 00\r\nb,\r\n"},
        BudgetCase{"EmptyText", "", "収入,\r\n食費,\r\nb,\r\n"},
        BudgetCase{"EmptyLineInside", "1\r\n\r\n3\r\n", "収入,1\r\n食費,\r\nb,3\r\n"},
        BudgetCase{"LinesBeyondTheCategories", "1\r\n2\r\n3\r\n4\r\n",
                   "収入,1\r\n食費,2\r\nb,3\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

class BudgetEditor : public testing::Test {
protected:
    MemoryDataDir data;
};

TEST_F(BudgetEditor, OpensNamesAndBudgetsAndSavesThemUnchanged) {
    // A name ends at the first comma, or at the line's end if there is none. A budget is all that
    // follows the first comma, so "b,1,5" opens as "1,5".
    data.file("menuna.dat") = support::cp932("収入,給料,\r\n食費,\r\nb\r\n");
    const QByteArray budgets = support::cp932("収入,300000\r\n食費,\r\nb,1,5\r\n");
    data.file("yosan.d20") = budgets;
    const ledger::BudgetOpen opened = ledger::openBudgetEditor(data.dir);
    EXPECT_EQ(opened.names,
              QStringList({QStringLiteral("収入"), QStringLiteral("食費"), QStringLiteral("b")}));
    EXPECT_EQ(opened.budgets, QStringLiteral("300000\r\n\r\n1,5\r\n"));
    EXPECT_TRUE(opened.message.isEmpty());

    EXPECT_TRUE(ledger::saveBudgetEditor(data.dir, opened.names, opened.budgets).done);
    EXPECT_EQ(data.file("yosan.d20"), budgets);
}

TEST_F(BudgetEditor, FullWidthBudgetsAreSavedAsAscii) {
    // Digits and the full-width space become ASCII, but the full-width comma stays as typed.
    EXPECT_TRUE(ledger::saveBudgetEditor(data.dir, {QStringLiteral("食費"), QStringLiteral("b")},
                                         QStringLiteral("３００００\r\n　５０，０００\r\n"))
                    .done);
    EXPECT_EQ(text::decodeCp932(data.file("yosan.d20")),
              QStringLiteral("食費,30000\r\nb, 50，000\r\n"));
}

TEST_F(BudgetEditor, MissingFilesAreReportedBudgetsFirst) {
    // With both files missing the budget message wins. When just the names are missing the budgets
    // are still read and returned, and the other way round the names are.
    EXPECT_EQ(ledger::openBudgetEditor(data.dir).message, QStringLiteral("予算を入力してください"));
    data.file("yosan.d20") = "a,1\r\n";
    const ledger::BudgetOpen noNames = ledger::openBudgetEditor(data.dir);
    EXPECT_EQ(noNames.message, QStringLiteral("menuna.datありません"));
    EXPECT_EQ(noNames.budgets, QStringLiteral("1\r\n"));
    data.file("menuna.dat") = "a,\r\n";
    data.fs.files.remove(data.dir.path(QStringLiteral("yosan.d20")));
    const ledger::BudgetOpen firstUse = ledger::openBudgetEditor(data.dir);
    EXPECT_EQ(firstUse.message, QStringLiteral("予算を入力してください"));
    EXPECT_EQ(firstUse.names, QStringList(QStringLiteral("a")));
}

TEST_F(BudgetEditor, FailedSaveKeepsTheOldFile) {
    data.file("yosan.d20") = "a,1\r\n";
    data.fs.failingWrites.insert(data.dir.path(QStringLiteral("yosan.d20")));
    const ledger::EditorSave saved =
        ledger::saveBudgetEditor(data.dir, {QStringLiteral("a")}, QStringLiteral("2"));
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.message, QStringLiteral("yosan.d20に書き込めませんでした"));
    EXPECT_EQ(data.file("yosan.d20"), QByteArray("a,1\r\n"));
}

TEST_F(BudgetEditor, SaveWithoutCategoriesKeepsTheBudgets) {
    data.file("yosan.d20") = "a,1\r\n";
    // No names would mean no lines, and writing that would empty the file, so the save is refused.
    const ledger::EditorSave saved = ledger::saveBudgetEditor(data.dir, {}, QStringLiteral("1"));
    EXPECT_FALSE(saved.done);
    EXPECT_EQ(saved.message, QStringLiteral("menuna.datありません"));
    EXPECT_EQ(data.file("yosan.d20"), QByteArray("a,1\r\n"));
}

}  // namespace
