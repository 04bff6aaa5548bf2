/*
 * Runs commands that change a small book in memory, records each in an undo history, takes it back
 * and compares every file byte for byte with a copy made earlier. A command hands the history its
 * list of written files, and a command that wrote nothing leaves no step. Taking back works from
 * the newest step, refuses when a file of the step was changed in the meantime, and keeps the step
 * if it could not finish. The last test repeats one take-back with a fault at each file operation
 * and recovers the book afterwards.
 */
#include "ledger/change/undo_history.h"

#include <gtest/gtest.h>

#include "ledger/change/book_change.h"
#include "ledger/deletion.h"
#include "ledger/editors/account_editor.h"
#include "ledger/editors/budget_editor.h"
#include "ledger/editors/category_editor.h"
#include "ledger/editors/item_list.h"
#include "ledger/entry.h"
#include "ledger/reports/balances.h"
#include "ledger/sort.h"
#include "support/crash_file_system.h"
#include "support/entry_forms.h"
#include "support/memory_file_system.h"

namespace {

using Files = QHash<QString, QByteArray>;
using Written = std::vector<ledger::WrittenFile>;

const text::MonthKey kMarch{"96", "03"};

// The first file whose bytes differ between the two books, or that only one of them holds.
QString firstDifferentFile(const Files& actual, const Files& expected) {
    // This pass finds missing and altered files, the next one finds files only the actual book
    // holds, such as a month that a take-back failed to remove. The hash has no fixed order, so
    // with several differences any of them may be named.
    for (auto file = expected.begin(); file != expected.end(); ++file)
        if (!actual.contains(file.key()) || actual.value(file.key()) != file.value())
            return file.key();
    for (auto file = actual.begin(); file != actual.end(); ++file)
        if (!expected.contains(file.key())) return file.key();
    // An empty name means the books are equal; the tests compare it with "".
    return {};
}

QString categoryList(const QString& foodName) {
    QString text = QStringLiteral("収入,給料\r\n") + foodName + QStringLiteral(",パン,米,牛乳\r\n");
    for (int code = 3; code <= 14; ++code) text += QStringLiteral("項目%1,品%1\r\n").arg(code);
    return text + QStringLiteral("振替,振替\r\n振込,振込\r\n");
}

ledger::EntryForm expense(const QString& month) {
    return support::expenseForm({"96", month}, "20", "パン", "2", "380");
}

ledger::EntryForm transfer() {
    return support::transferForm({"96", "03"}, "20", "700");
}

// Cash and 銀行 in March, cash also in January; February has no file yet.
void putBook(support::MemoryFileSystem& fs) {
    const auto put = [&fs](const char* name, const QString& content) {
        fs.put(QStringLiteral("d/") + QString::fromUtf8(name), content);
    };
    put("口座名.dat", "銀行\r\n");
    put("menuna.dat", categoryList("食費"));
    put("yosan.d20", "収入,0\r\n食費,30000\r\n");
    // January ends at 1000 - 200 = 800, the amount March carries over, so the missing February
    // does not upset the sums.
    put("G009601.d20", "\"0101繰越\",1, 1000\r\n\"0105米\",2,200\r\n");
    // The 12th stands before the 5th on purpose: sorting the month must have something to change.
    put("G009603.d20",
        "\"0301繰越\",1, 800\r\n\"0312パン\",2,150\r\n\"0305牛乳\",2,100\r\n"
        "\"0310振替>銀行\",15,500\r\n");
    // The balance agrees with the March rows: 800 - 150 - 100 - 500 = 50.
    put("Z00", " 50 \r\n");
    // The other side of the transfer above, 3000 + 500 = 3500, as Z01 says.
    put("G019603.d20", "\"0301繰越\",1, 3000\r\n\"0310振替<現金\",16,500\r\n");
    put("Z01", " 3500 \r\n");
}

class Undoing : public testing::Test {
protected:
    void SetUp() override {
        putBook(files);
        // The copy keeps its own content, so later writes to the files do not reach it.
        original = files.files;
    }
    store::DataDir dir() { return {&files, QStringLiteral("d/")}; }
    ledger::Book book() { return {dir(), kMarch}; }
    // The change's own list of what it wrote becomes the step.
    void record(const char* name, Written (*change)(const ledger::Book&)) {
        history.record(QString::fromUtf8(name), [&] {
            // The history reads a member called written from the command's result, so the bare
            // list is wrapped in a struct that has one.
            struct {
                Written written;
            } result{change(book())};
            return result;
        });
    }

    support::MemoryFileSystem files;
    ledger::UndoHistory history;
    Files original;
};

struct ChangeCase {
    const char* name;
    // A plain function pointer, so the lambdas in the case list cannot capture anything; what they
    // need comes through the book.
    Written (*change)(const ledger::Book&);
};

// Lets GoogleTest print the case by name in its messages instead of as raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

class TakingBack : public Undoing, public testing::WithParamInterface<ChangeCase> {};

TEST_P(TakingBack, PutsEveryFileOfTheBookBackByteForByte) {
    record(GetParam().name, GetParam().change);
    // Without this check a command that did nothing would pass, since the book would equal the
    // original anyway.
    ASSERT_NE(firstDifferentFile(files.files, original), "") << "the change wrote nothing";
    ASSERT_FALSE(history.empty());

    const ledger::UndoHistory::Undone undone = history.takeBack(dir());
    EXPECT_TRUE(undone.done) << undone.message.toStdString();
    EXPECT_EQ(undone.message, QString::fromUtf8(GetParam().name) + "を取り消しました");
    EXPECT_EQ(firstDifferentFile(files.files, original), "");
    EXPECT_TRUE(history.empty());
}

// The case names become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, and they must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TakingBack,
    testing::Values(
        ChangeCase{"ExpenseInAnEarlierMonthCreatingTheMonthsBetween",
                   [](const ledger::Book& b) {
                       // An expense in January reaches forward to March and creates the missing
                       // February file, so taking it back has to delete a file as well as restore
                       // some.
                       return ledger::registerEntry(b, kMarch, expense("01")).written;
                   }},
        ChangeCase{"TransferOnBothSides",
                   [](const ledger::Book& b) {
                       return ledger::registerEntry(b, kMarch, transfer()).written;
                   }},
        ChangeCase{"DeletionWithItsCounterpart",
                   [](const ledger::Book& b) {
                       return ledger::deleteRow(b, {"00", kMarch, 1}).written;
                   }},
        ChangeCase{
            "MonthSorted",
            [](const ledger::Book& b) { return ledger::sortMonth(b.dir, "00", kMarch).written; }},
        ChangeCase{"AccountEditorAddingAnAccount",
                   [](const ledger::Book& b) {
                       return ledger::saveAccountEditor(b.dir, "銀行\r\n財布\r\n", kMarch).written;
                   }},
        ChangeCase{"CategoryEditor",
                   [](const ledger::Book& b) {
                       return ledger::saveCategoryEditor(b.dir, categoryList("食料")).written;
                   }},
        ChangeCase{
            "BudgetEditor",
            [](const ledger::Book& b) {
                return ledger::saveBudgetEditor(b.dir, {"収入", "食費"}, "0\r\n25000\r\n").written;
            }},
        ChangeCase{
            "ItemMovedToTheFront",
            [](const ledger::Book& b) { return ledger::chooseItem(b.dir, "食費", "米").written; }},
        ChangeCase{"GrandTotalStartingTheHistory",
                   [](const ledger::Book& b) {
                       // 3550 is the sum of both balances, 50 + 3500.
                       return ledger::registerGrandTotal(b.dir, 3550, QDate(1996, 3, 20)).written;
                   }},
        ChangeCase{"GrandTotalAddedToTheHistory",
                   [](const ledger::Book& b) {
                       // Both registrations are joined into one list and so into one step. Taking
                       // it back must return to the state before the first, not to the one between
                       // them.
                       Written written =
                           ledger::registerGrandTotal(b.dir, 3550, QDate(1996, 3, 20)).written;
                       ledger::addWritten(
                           written,
                           ledger::registerGrandTotal(b.dir, 3600, QDate(1996, 3, 21)).written);
                       return written;
                   }},
        ChangeCase{
            "ItemAdded",
            [](const ledger::Book& b) { return ledger::addItem(b.dir, "食費", "卵").written; }},
        ChangeCase{"ItemRemoved",
                   [](const ledger::Book& b) {
                       return ledger::removeItem(b.dir, "食費", "牛乳").written;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The step names are only labels for the message; the step called expense books a transfer. The
// copy between the two steps shows that the first take-back undoes the sort alone.
TEST_F(Undoing, StepsAreTakenBackNewestFirst) {
    record("expense", [](const ledger::Book& b) {
        return ledger::registerEntry(b, kMarch, transfer()).written;
    });
    const Files afterFirst = files.files;
    record("sort",
           [](const ledger::Book& b) { return ledger::sortMonth(b.dir, "00", kMarch).written; });

    EXPECT_EQ(history.takeBack(dir()).message, "sortを取り消しました");
    EXPECT_EQ(firstDifferentFile(files.files, afterFirst), "");
    EXPECT_EQ(history.takeBack(dir()).message, "expenseを取り消しました");
    EXPECT_EQ(firstDifferentFile(files.files, original), "");
    // With no step left, taking back reports that nothing was done.
    EXPECT_FALSE(history.takeBack(dir()).done);
}

TEST_F(Undoing, KeepsTheNewestHundredSteps) {
    // Each choice brings the last of the three items to the front.
    const QStringList lastItem{"牛乳", "米", "パン"};
    // Five steps more than the history holds, so the five oldest must fall out.
    const int steps = int(ledger::UndoHistory::kSteps) + 5;
    Files afterOldestKept;
    for (int step = 0; step < steps; ++step) {
        // Steps 0 to 4 are the ones dropped, so the state before step 5 is the furthest back the
        // history can reach. The items then stand as 米, 牛乳, パン, which differs from the original
        // order, so going back too far would show.
        if (step == 5) afterOldestKept = files.files;
        // The three choices form a cycle that ends in the original order, so each step really
        // changes the file. The result of chooseItem has its own written list and needs no
        // wrapper.
        history.record("move",
                       [&] { return ledger::chooseItem(dir(), "食費", lastItem[step % 3]); });
    }
    for (size_t step = 0; step < ledger::UndoHistory::kSteps; ++step)
        ASSERT_TRUE(history.takeBack(dir()).done) << step;
    EXPECT_FALSE(history.takeBack(dir()).done);
    EXPECT_EQ(firstDifferentFile(files.files, afterOldestKept), "");
}

TEST_F(Undoing, CommandThatLeftTheBookAsItWasAddsNoStep) {
    record("refused", [](const ledger::Book& b) {
        ledger::EntryForm form = expense("03");
        // Without a price the entry is refused before anything is written.
        form.price.clear();
        return ledger::registerEntry(b, kMarch, form).written;
    });
    // The transfer needs both accounts, so a failure on the second balance comes in the middle of
    // the change, and what was already written has to be put back. Names in this set include the
    // directory prefix.
    files.failingWrites.insert("d/Z01");
    record("failed and put back", [](const ledger::Book& b) {
        return ledger::registerEntry(b, kMarch, transfer()).written;
    });
    EXPECT_EQ(firstDifferentFile(files.files, original), "");
    EXPECT_TRUE(history.empty());
}

// A way of disturbing the disk after a change was recorded, and the refusal it must cause.
struct ChangedSinceCase {
    const char* name;
    void (*meddle)(support::MemoryFileSystem&);
    const char* message;
};

void PrintTo(const ChangedSinceCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedWhenChangedSince : public Undoing,
                                public testing::WithParamInterface<ChangedSinceCase> {};

TEST_P(RefusedWhenChangedSince, RestoresNothingAndKeepsTheStep) {
    record("expense", [](const ledger::Book& b) {
        return ledger::registerEntry(b, kMarch, expense("01")).written;
    });
    GetParam().meddle(files);
    // Copied after the meddling, because a refusal must leave even the foreign edit as it is.
    const Files meddled = files.files;

    const ledger::UndoHistory::Undone undone = history.takeBack(dir());
    EXPECT_FALSE(undone.done);
    EXPECT_EQ(undone.message, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(firstDifferentFile(files.files, meddled), "");
    // The step stays, so the user can try again once the file is in order.
    EXPECT_FALSE(history.empty());
}

// The January expense touches the balance and the months up to March, so each of these files
// belongs to the step. The unreadable file keeps its bytes and fails only on reading, which has
// its own message.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedWhenChangedSince,
    testing::Values(
        ChangedSinceCase{"BalanceEditedByHand",
                         [](support::MemoryFileSystem& fs) { fs.put("d/Z00", " 1 \r\n"); },
                         "Z00が変更されているため、元に戻せません"},
        ChangedSinceCase{"CreatedMonthRemoved",
                         [](support::MemoryFileSystem& fs) { fs.files.remove("d/G009602.d20"); },
                         "G009602.d20が変更されているため、元に戻せません"},
        ChangedSinceCase{
            "MonthUnreadable",
            [](support::MemoryFileSystem& fs) { fs.unreadable.insert("d/G009603.d20"); },
            "G009603.d20が読めません"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undoing, BalanceRewrittenWithTheSameValueIsNoChange) {
    record("expense", [](const ledger::Book& b) {
        return ledger::registerEntry(b, kMarch, expense("03")).written;
    });
    // 50 - 380 = -330.
    ASSERT_EQ(files.text("d/Z00"), "-330 \r\n");
    files.put("d/Z00", "-330\r\n");  // as the window's reload writes the balance it shows

    // The bytes differ by one space but the value is the same, so the balance does not count as
    // changed, and the original bytes come back.
    EXPECT_TRUE(history.takeBack(dir()).done);
    EXPECT_EQ(firstDifferentFile(files.files, original), "");
}

TEST_F(Undoing, FailedTakingBackLeavesTheChangeWholeAndCanBeRepeated) {
    record("transfer", [](const ledger::Book& b) {
        return ledger::registerEntry(b, kMarch, transfer()).written;
    });
    const Files changed = files.files;

    // The fault is set after the change was recorded, so it hits the take-back and not the
    // transfer.
    files.failingWrites.insert("d/Z01");
    EXPECT_FALSE(history.takeBack(dir()).done);
    EXPECT_EQ(firstDifferentFile(files.files, changed), "");

    // The same step succeeds once the fault is gone, which shows that the failed attempt did not
    // use it up.
    files.failingWrites.clear();
    EXPECT_TRUE(history.takeBack(dir()).done);
    EXPECT_EQ(firstDifferentFile(files.files, original), "");
}

// Taking back a transfer booked two months back, stopped dead or failed at each file
// operation in turn and then recovered as the next start does: the book is byte for byte
// as before the transfer or as after it.
TEST(UndoCrashSweep, EveryPointRecoversToTakenBackOrNot) {
    const QString prefix = QStringLiteral("d/");
    support::MemoryFileSystem base;
    putBook(base);
    const Files original = base.files;
    // Resets the disk and books the same transfer anew, so every run starts from equal bytes and a
    // history of one step.
    const auto changedBook = [&](support::MemoryFileSystem& disk, ledger::UndoHistory& history) {
        disk.files = original;
        ledger::EntryForm form = transfer();
        form.month = "01";
        history.record("transfer", [&] {
            return ledger::registerEntry({{&disk, prefix}, kMarch}, kMarch, form);
        });
    };
    support::MemoryFileSystem done;
    ledger::UndoHistory counted;
    changedBook(done, counted);
    const Files changed = done.files;
    ASSERT_NE(firstDifferentFile(changed, original), "");
    // Fault position 0 never strikes: this run only counts the file operations of a complete
    // take-back, which gives the range for the sweep.
    support::CrashFileSystem counting(done, 0, support::CrashFileSystem::Fault::fail);
    ASSERT_TRUE(counted.takeBack({&counting, prefix}).done);
    ASSERT_EQ(firstDifferentFile(done.files, original), "");
    const int points = counting.operations();

    for (const auto fault :
         {support::CrashFileSystem::Fault::fail, support::CrashFileSystem::Fault::stop}) {
        // Counting starts at 1, since 0 stands for no fault.
        for (int k = 1; k <= points; ++k) {
            SCOPED_TRACE(testing::Message()
                         << (fault == support::CrashFileSystem::Fault::stop ? "stop" : "fail")
                         << " at " << k << " of " << points);
            support::MemoryFileSystem disk;
            ledger::UndoHistory history;
            changedBook(disk, history);
            support::CrashFileSystem faulty(disk, k, fault);
            const bool reported = history.takeBack({&faulty, prefix}).done;
            // Recovery works on the plain disk, without the fault, as a new start of the program
            // would.
            EXPECT_TRUE(ledger::recoverBook({&disk, prefix}));
            // Only the two whole states are accepted; a mixture of old and new files fails here.
            const bool before = firstDifferentFile(disk.files, original).isEmpty();
            EXPECT_TRUE(before || firstDifferentFile(disk.files, changed).isEmpty());
            // After a failed operation the program goes on, so its answer must match the disk:
            // done exactly when the book is back to the original. After a stop only the state of
            // the book is checked.
            if (fault == support::CrashFileSystem::Fault::fail) {
                EXPECT_EQ(reported, before);
            }
        }
    }
}

}  // namespace
