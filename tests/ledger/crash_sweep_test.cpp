// Every command that writes, stopped dead or failed at each of its file operations in turn,
// or run on a disk with too little space left, then recovered as the next start does: the
// book is whole, its chains agree, the entries are those before or those after the command,
// and every snapshot listed is whole.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "ledger/book_check.h"
#include "ledger/change/backups.h"
#include "ledger/change/book_change.h"
#include "ledger/deletion.h"
#include "ledger/editors/account_editor.h"
#include "ledger/editors/budget_editor.h"
#include "ledger/editors/category_editor.h"
#include "ledger/entry.h"
#include "ledger/import/statement_import.h"
#include "ledger/recurring/recurring_booking.h"
#include "ledger/sort.h"
#include "store/balance_file.h"
#include "store/book_files.h"
#include "store/entry_reader.h"
#include "store/fields.h"
#include "store/journal_file.h"
#include "store/month_file.h"
#include "store/recurring_file.h"
#include "store/text_file.h"
#include "support/crash_file_system.h"
#include "support/entry_forms.h"
#include "support/printers.h"
#include "text/number.h"

namespace {

using support::CrashFileSystem;
using support::MemoryFileSystem;

const QString kPrefix = QStringLiteral("d/");
const text::MonthKey kCurrent{"96", "03"};
const text::MonthKey kFirst{"95", "03"};

QString monthName(const QString& account, const text::MonthKey& month) {
    return kPrefix + u'G' + account + month.key() + QStringLiteral(".d20");
}

// Cash and 銀行, thirteen months each with consistent carry-over lines and balances; the
// first cash month ends with a transfer of 3000 to 銀行, the current cash month is unsorted.
MemoryFileSystem book() {
    MemoryFileSystem fs;
    fs.put(kPrefix + "口座名.dat", "銀行\r\n");
    QString categories;
    for (int n = 1; n <= 16; ++n) categories += QStringLiteral("項目%1\r\n").arg(n);
    fs.put(kPrefix + "menuna.dat", categories);
    fs.put(kPrefix + "yosan.d20", "項目1,100\r\n");
    for (const QString account : {"00", "01"}) {
        double balance = account == u"00" ? 50000 : 1000;
        text::MonthKey month = kFirst;
        for (int i = 0; i <= 12; ++i, month = text::monthUp(month)) {
            std::vector<store::Entry> entries{store::carryOverEntry(month.month, balance)};
            entries.push_back({month.month + "20本", "3", QString::number(100 + i)});
            entries.push_back({month.month + "05給料", "1", "2000"});
            if (i == 0) {
                entries.push_back(account == u"00" ? store::Entry{"0320振替>銀行", "15", "3000"}
                                                   : store::Entry{"0320振替<現金", "16", "3000"});
            }
            fs.put(monthName(account, month), store::entryLines(entries));
            balance = store::closingBalance(entries);
        }
        fs.put(kPrefix + u'Z' + account, text::numberLine(balance) + "\r\n");
    }
    return fs;
}

ledger::EntryForm entry(const QString& code, const QString& price) {
    return support::transferForm(kFirst, "12", price, code);
}

using Command = std::function<bool(const ledger::Book&)>;

// How the book differs from the consistent one at the start: it may not agree with itself,
// or it has two snapshots, the older with another budget, and keeps one generation, or it
// holds recurring entries.
enum class Start { consistent, staleChain, missingMonth, snapshots, recurring };

struct Case {
    const char* name;
    Command run;
    Start start = Start::consistent;
    bool changesBook = true;  // else only the snapshots
};

const QString kBackup = kPrefix + QStringLiteral("backup/");

void addSnapshot(MemoryFileSystem& fs, const QString& name, const QHash<QString, QByteArray>& of) {
    fs.directories.insert(kPrefix);
    fs.directories.insert(kBackup);
    fs.directories.insert(kBackup + name + u'/');
    for (auto it = of.begin(); it != of.end(); ++it)
        fs.files[kBackup + name + u'/' + it.key().mid(kPrefix.size())] = it.value();
}

MemoryFileSystem bookFor(const Case& c) {
    MemoryFileSystem fs = book();
    if (c.start == Start::snapshots) {
        const auto present = fs.files;
        QHash<QString, QByteArray> older = present;
        older[kPrefix + "yosan.d20"] = *text::encodeCp932("項目1,200\r\n");
        addSnapshot(fs, "20261201", older);
        addSnapshot(fs, "20261202", present);
        fs.files[kBackup + "世代数.dat"] = "1\r\n";
    }
    if (c.start == Start::staleChain) {
        QByteArray& month = fs.files[monthName("00", {"95", "09"})];
        month = *text::encodeCp932(store::entryLine(store::carryOverEntry("09", 1))) +
                month.mid(month.indexOf("\r\n") + 2);
        fs.files[kPrefix + "Z01"] = " 7 \r\n";
    }
    if (c.start == Start::missingMonth) fs.files.remove(monthName("00", kFirst));
    // Rent since January in cash, and a transfer on the 31st to 銀行 since February.
    if (c.start == Start::recurring)
        fs.put(kPrefix + "定期.dat",
               store::recurringLines({{25, 4, "家賃", 50000, 0, {}, {"96", "01"}, {}, {}},
                                      {31, 15, "積立", 2000, 0, 1, {"96", "02"}, {}, {}}}));
    return fs;
}

const Case kCases[] = {
    {"ExpenseTwelveMonthsBack",
     [](const ledger::Book& b) {
         return !ledger::registerEntry(b, kCurrent, entry("3", "1500")).beep;
     }},
    {"TransferTwelveMonthsBack",
     [](const ledger::Book& b) {
         return !ledger::registerEntry(b, kCurrent, entry("15", "20000")).beep;
     }},
    {"DeleteWithCounterpart",
     [](const ledger::Book& b) { return !ledger::deleteEntry(b, 0, kFirst, 0).beep; }},
    {"Sort",
     [](const ledger::Book& b) { return bool(ledger::sortMonth(b.dir, "00", kCurrent).sorted); }},
    {"AccountEditorSave",
     [](const ledger::Book& b) {
         return ledger::saveAccountEditor(b.dir, "銀行\r\n郵便\r\n", kCurrent).done;
     }},
    {"CategoryEditorSave",
     [](const ledger::Book& b) {
         QString text;
         for (int n = 1; n <= 16; ++n) text += QStringLiteral("分類%1\r\n").arg(n);
         return ledger::saveCategoryEditor(b.dir, text).done;
     }},
    {"RepairOfAStaleChain",
     [](const ledger::Book& b) {
         return bool(ledger::repairBook(b, ledger::checkBook(b.dir, b.current)));
     },
     Start::staleChain},
    {"ExpenseIntoAMissingFirstMonth",
     [](const ledger::Book& b) {
         return !ledger::registerEntry(b, kCurrent, entry("3", "700")).beep;
     },
     Start::missingMonth},
    {"RecurringRun",
     [](const ledger::Book& b) {
         return bool(ledger::bookDue(b, {1996, 3, 20}).status);
     },
     Start::recurring},
    {"BudgetEditorSave",
     [](const ledger::Book& b) {
         return ledger::saveBudgetEditor(b.dir, {"項目1", "項目2"}, "5\r\n6\r\n").done;
     }},
    {"Restore",
     [](const ledger::Book& b) {
         return bool(ledger::restoreSnapshot(b, "20261201", QDateTime(QDate(2026, 12, 20), {})));
     },
     Start::snapshots},
    {"SnapshotWithPruning",
     [](const ledger::Book& b) { return bool(ledger::takeSnapshot(b.dir, "20261220")); },
     Start::snapshots, false},
    // Rows of both accounts over ten months, a transfer's two halves among them, and the
    // record of what was imported: one change.
    {"StatementImport",
     [](const ledger::Book& b) {
         const ledger::StatementPlan plan = ledger::planStatement(
             b, {1996, 3, 20},
             "日付,口座,項目,品目,支出,収入\r\n1995-05-10,現金,項目3,本,500,\r\n"
             "1995-10-01,現金,項目15,振替,2000,銀行\r\n1995-10-01,銀行,項目16,振替,現金,2000\r\n"
             "1996-03-02,銀行,項目1,給料,,3000\r\n",
             {});
         return plan.problems.empty() && ledger::importStatement(b, kCurrent, plan);
     }},
};

using Files = QHash<QString, QByteArray>;

// What the user entered: which files exist, and every line of the month files and of the
// lists apart from the derived carry-over lines and balances.
std::map<QString, QByteArray> entered(const Files& files) {
    std::map<QString, QByteArray> view;
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString name = it.key().mid(kPrefix.size());
        if (name.startsWith(QStringLiteral("backup/"))) continue;
        if (name.startsWith(u'Z')) {
            view[it.key()] = {};
        } else if (name.startsWith(u'G')) {
            // One month file under either spelling of its name.
            QByteArray kept;
            for (const store::RawLine& line :
                 store::splitLinesWithEnds(text::decodeCp932(it.value())))
                if (!line.text.contains(QStringLiteral("繰越")))
                    kept += (line.text + line.end).toUtf8();
            view[it.key().toLower()] = kept;
        } else {
            view[it.key()] = it.value();
        }
    }
    return view;
}

// Every file but the snapshots.
Files bookOf(Files files) {
    files.removeIf([](const auto& file) { return file.key().startsWith(kBackup); });
    return files;
}

// Empty when the book is whole and agrees with itself; else what is wrong.
QString brokenAfterRecovery(MemoryFileSystem& disk) {
    for (auto it = disk.files.begin(); it != disk.files.end(); ++it) {
        const QString name = it.key().mid(kPrefix.size());
        if (store::isTemporaryName(name) || store::isKeptName(name) || name == "mozura.jnl" ||
            name.startsWith(QStringLiteral("backup/.")))
            return "left over: " + name;
        if (!name.startsWith(u'G')) continue;
        for (const QString& line : store::splitLines(text::decodeCp932(it.value())))
            if (store::splitFields(line).size() != 3) return "torn line in " + name;
    }
    const store::DataDir dir{&disk, kPrefix};
    for (int n = 0; n <= 2; ++n) {
        const QString account = QStringLiteral("0%1").arg(n);
        const auto balance = store::readBalance(dir, account);
        if (!balance) continue;
        std::optional<double> closing;
        for (text::MonthKey m = kFirst; text::calendarMonth(m) <= 199603; m = text::monthUp(m)) {
            const store::MonthRead read = store::readMonthFile(dir, account, m);
            if (!read.exists) continue;
            const auto entries = store::decodedEntries(read.bytes);
            for (const store::Entry& e : entries)
                if (closing && e.isCarryOver() && text::valueOf(e.amount) != *closing)
                    return "carry-over of " + account + m.key();
            closing = store::closingBalance(entries);
        }
        if (closing && *balance != *closing) return "balance of " + account;
    }
    return {};
}

// Empty when every snapshot listed holds every file the book had at the start.
QString brokenSnapshot(MemoryFileSystem& disk, const Files& start) {
    QStringList bookNames;
    for (auto it = start.begin(); it != start.end(); ++it)
        if (!it.key().startsWith(kBackup)) bookNames.append(it.key().mid(kPrefix.size()));
    bookNames.sort();
    const store::DataDir dir{&disk, kPrefix};
    for (const ledger::Snapshot& snapshot : ledger::listSnapshots(dir)) {
        const auto names =
            store::bookFileNames({&disk, ledger::snapshotDirectory(dir, snapshot.name)});
        if (!names || *names != bookNames) return "half snapshot " + snapshot.name;
    }
    return {};
}

class CrashSweep : public testing::TestWithParam<Case> {};

TEST_P(CrashSweep, EveryPointRecoversToBeforeOrAfter) {
    const Case& c = GetParam();
    const Files before = bookFor(c).files;
    MemoryFileSystem done = bookFor(c);
    CrashFileSystem counting(done, 0, CrashFileSystem::Fault::fail);
    ASSERT_TRUE(c.run({{&counting, kPrefix}, kCurrent}));
    const int points = counting.operations();
    const auto afterView = entered(done.files);
    ASSERT_EQ(brokenAfterRecovery(done), QString());
    if (MemoryFileSystem stale = bookFor(c); c.start == Start::staleChain) {
        ASSERT_NE(brokenAfterRecovery(stale), QString());
    } else if (c.changesBook) {
        ASSERT_NE(entered(before), afterView);
    }

    int broken = 0;
    for (const auto fault : {CrashFileSystem::Fault::fail, CrashFileSystem::Fault::stop}) {
        for (int k = 1; k <= points; ++k) {
            SCOPED_TRACE(testing::Message()
                         << (fault == CrashFileSystem::Fault::stop ? "stop" : "fail") << " at " << k
                         << " of " << points);
            MemoryFileSystem disk = bookFor(c);
            CrashFileSystem faulty(disk, k, fault);
            const bool reported = c.run({{&faulty, kPrefix}, kCurrent});
            const store::DataDir dir{&disk, kPrefix};
            EXPECT_TRUE(ledger::recoverBook(dir));
            const Files recovered = disk.files;
            EXPECT_TRUE(ledger::recoverBook(dir));
            EXPECT_EQ(disk.files, recovered) << "a second recovery changed the book";

            const QString wrong = brokenAfterRecovery(disk) + brokenSnapshot(disk, before);
            const auto view = entered(disk.files);
            const bool asBefore = view == entered(before);
            // A command that ends early leaves a book that did not agree as it was.
            const bool untouched = c.start != Start::consistent && disk.files == before;
            if (!untouched) {
                EXPECT_EQ(wrong, QString());
            }
            EXPECT_TRUE(asBefore || view == afterView);
            if (fault == CrashFileSystem::Fault::fail) {
                // A failure the command met is reported and leaves every byte of the book as
                // it was (a restore keeps the snapshot of the present it took), unless the
                // command names another outcome for it (an account editor's save that meets
                // an unreadable balance file still saves).
                EXPECT_TRUE(reported ? view == afterView
                                     : bookOf(disk.files) == bookOf(before) || view == afterView);
            }
            broken += (!untouched && !wrong.isEmpty()) || !(asBefore || view == afterView);
        }
    }
    std::printf("[ sweep    ] %s: %d points, stopped and failed: %d runs, %d inconsistent\n",
                c.name, points, 2 * points, broken);
}

// The disk fills at each point of the command's writes: the command says the disk is full
// and leaves every byte as it was, with nothing for the next start to put back, since
// putting files back needs no space.
TEST_P(CrashSweep, AFullDiskAtAnyPointLeavesTheBookAsItWas) {
    const Case& c = GetParam();
    const Files before = bookFor(c).files;
    qsizetype needed = 0;
    {
        MemoryFileSystem measure = bookFor(c);
        measure.freeBytes = qsizetype(1) << 40;
        ASSERT_TRUE(c.run({{&measure, kPrefix}, kCurrent}));
        needed = (qsizetype(1) << 40) - measure.leastFree.value_or(qsizetype(1) << 40);
    }
    const qsizetype step = std::max<qsizetype>(1, needed / 150);
    int full = 0;
    for (qsizetype free = 0; free <= needed + 4096; free += step) {
        SCOPED_TRACE(testing::Message() << free << " bytes free");
        MemoryFileSystem disk = bookFor(c);
        disk.freeBytes = free;
        if (c.run({{&disk, kPrefix}, kCurrent})) continue;
        ++full;
        EXPECT_TRUE(bookOf(disk.files) == bookOf(before) || c.start == Start::staleChain);
        const store::DataDir dir{&disk, kPrefix};
        disk.freeBytes.reset();
        EXPECT_TRUE(ledger::recoverBook(dir));
        EXPECT_EQ(brokenSnapshot(disk, before), QString());
        if (c.start == Start::consistent) {
            EXPECT_EQ(brokenAfterRecovery(disk), QString());
        }
    }
    std::printf("[ full     ] %s: %lld bytes needed at most, %d fill levels refused\n", c.name,
                static_cast<long long>(needed), full);
}

INSTANTIATE_TEST_SUITE_P(Commands, CrashSweep, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
