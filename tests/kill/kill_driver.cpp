// The process that the kill test stops with SIGKILL at random moments, and the check that
// follows each stop. Usage:
//   mozura_kill_driver setup DIR   a book of cash and 銀行 over 121 months, and a snapshot
//   mozura_kill_driver work DIR    books transfers and expenses 120 months back, deletes some,
//                                  imports statements of 50 rows, restores the snapshot now
//                                  and then, until killed
//   mozura_kill_driver check DIR   recovers as a start would, then checks the book; prints
//                                  what is wrong and exits 1 when it is not whole
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdio>

#include "ledger/book_check.h"
#include "ledger/change/backups.h"
#include "ledger/change/book_change.h"
#include "ledger/deletion.h"
#include "ledger/entry.h"
#include "ledger/import/statement_import.h"
#include "store/balance_file.h"
#include "store/book_files.h"
#include "store/directory_lock.h"
#include "store/entry_reader.h"
#include "store/fields.h"
#include "store/file_system.h"
#include "store/generations_file.h"
#include "store/import_record_file.h"
#include "store/month_file.h"
#include "store/posix_file_system.h"
#include "store/text_file.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kCurrent{"26", "12"};
// 120 months before the current one, so the book spans 121 months with both ends counted.
const text::MonthKey kFirst{"16", "12"};
const QString kSnapshot = QStringLiteral("20261219");

// The prefix needs its closing slash because file names are appended to it directly. The book
// keeps a pointer to the file system, which therefore has to outlive it.
ledger::Book bookIn(store::PosixFileSystem& fs, const QString& directory) {
    return {{&fs, directory + u'/'}, kCurrent};
}

int setup(const ledger::Book& book) {
    book.dir.fs->replace(book.dir.path("口座名.dat"), *text::encodeCp932("銀行\r\n"));
    QString categories;
    for (int code = 1; code <= 16; ++code) categories += QStringLiteral("項目%1\r\n").arg(code);
    store::replaceText(*book.dir.fs, book.dir.path("menuna.dat"), categories);
    for (const char* account : {"00", "01"}) {
        text::MonthKey month = kFirst;
        // The bound is inclusive: 0 to 120 gives the 121 files from 1612 to 2612. Each holds a
        // single carry-over of 0, which agrees with the balance of 0 written after the loop, so
        // the book is whole from the start.
        for (int i = 0; i <= 120; ++i, month = text::monthUp(month))
            store::replaceText(*book.dir.fs, store::monthFilePath(book.dir, account, month),
                               store::entryLine(store::carryOverEntry(month.month, 0)));
        store::writeBalance(book.dir, account, 0);
    }
    book.dir.fs->replace(book.dir.path("menuna.dat"), "a\r\n");
    ledger::saveGenerations(book.dir, store::kMostGenerations);
    // Comes last, so that the snapshot holds the finished book. Work restores it, and the check
    // measures the other snapshots against its list of files.
    return ledger::takeSnapshot(book.dir, kSnapshot) ? 0 : 1;
}

// The entry always goes into the oldest month, so the carry-overs of the 120 months after it
// depend on it and a change has many files in which to be interrupted. Prices run from 100 to 999
// and start over: n = 899 gives 999, n = 900 gives 100.
ledger::EntryForm entry(const QString& code, int n) {
    ledger::EntryForm form;
    form.year = kFirst.year;
    form.month = kFirst.month;
    form.day = "15";
    form.item = QStringLiteral("振替%1").arg(n);
    form.code = code;
    form.price = QString::number(100 + n % 900);
    form.account = 0;
    form.other = 1;
    form.otherName = QStringLiteral("銀行");
    return form;
}

// A statement's rows go to 銀行 in the month after the first, which no deletion touches.
const text::MonthKey kImported{"17", "01"};
constexpr int kStatementRows = 50;
// Each run imports one of them first, so that kills land in imports too.
constexpr int kStatements = 8;

// The dash ends the batch number, so that "明細3-" finds all rows of batch 3 and no others;
// partlyImported relies on this.
QString batchItem(int batch, int row) {
    return QStringLiteral("明細%1-%2").arg(batch).arg(row);
}

// The text depends on the batch number alone, so a batch drawn again brings the very same rows.
// Days stay within 1 to 28: row 27 falls on the 28th, row 28 on the 1st again.
void importStatement(const ledger::Book& book, int batch) {
    QString statement = QStringLiteral("ご利用日,ご利用店名,ご利用金額\r\n");
    for (int row = 0; row < kStatementRows; ++row)
        statement += QStringLiteral("2017/01/%1,%2,%3\r\n")
                         .arg(1 + row % 28)
                         .arg(batchItem(batch, row))
                         .arg(100 + row);
    const ledger::StatementPlan plan =
        ledger::planStatement(book, {2026, 12, 20}, statement, {{}, 1, {}});
    ledger::importStatement(book, kCurrent, plan);
}

// Has no way out but the kill; the int is there for main to return. The order of the tests settles
// overlaps: n = 0 imports, 1 restores, 2 books a transfer, 3 an expense, 4 deletes, and 9, which
// also fits the deletion, restores. Results are not looked at, since judging the book is left to
// check.
int work(const ledger::Book& book) {
    for (int n = 0;; ++n) {
        if (n % 4 == 1)
            ledger::restoreSnapshot(book, kSnapshot, QDateTime::currentDateTime());
        else if (n % 5 == 4)
            ledger::deleteEntry(book, 0, kFirst, 0);
        else if (n % 7 == 0)
            importStatement(book, int(QRandomGenerator::global()->bounded(kStatements)));
        else
            ledger::registerEntry(book, kCurrent, entry(n % 2 ? "3" : "15", n));
    }
}

// Names are sorted and hashed along with the contents, so two equal digests mean the same files
// with the same bytes, whatever their times. Subdirectories, and with them backup/, stay out.
QByteArray digest(const QString& directory) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QDir dir(directory);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return {};
        hash.addData(name.toUtf8());
        hash.addData(file.readAll());
    }
    return hash.result();
}

// Looks at the first month alone, because entry() books nowhere else.
int codeCount(const ledger::Book& book, const char* account, const char* code) {
    const store::MonthRead read = store::readMonthFile(book.dir, account, kFirst);
    int count = 0;
    for (const store::Entry& e : store::decodedEntries(read.bytes)) count += e.code == code;
    return count;
}

// Each statement is booked whole or not at all, once, and recorded as booked.
QString partlyImported(const ledger::Book& book) {
    const store::MonthRead read = store::readMonthFile(book.dir, "01", kImported);
    const auto record = store::readImportRecord(book.dir);
    if (!record) return QStringLiteral("unreadable record of imports");
    for (int batch = 0; batch < kStatements; ++batch) {
        int booked = 0;
        int recorded = 0;
        // A head is four digits of date and then the item: "0101明細3-0" becomes "明細3-0". Chopping
        // the row number off the item of row 0 leaves the prefix common to the whole batch.
        for (const store::Entry& e : store::decodedEntries(read.bytes))
            booked += e.head.mid(4).startsWith(batchItem(batch, 0).chopped(1));
        for (const store::ImportedRow& row : *record)
            recorded += row.item.startsWith(batchItem(batch, 0).chopped(1));
        // Only 0 and 50 are whole. Comparing with the record also catches rows booked but not
        // recorded and the reverse, and a statement booked twice would count 100.
        if ((booked != 0 && booked != kStatementRows) || booked != recorded)
            return QStringLiteral("statement %1: %2 rows booked, %3 recorded")
                .arg(batch)
                .arg(booked)
                .arg(recorded);
    }
    return {};
}

QString wrongness(const ledger::Book& book, const QString& directory) {
    // A kill may leave a change half done on disk, so recovery has to come first; whatever is
    // still wrong after it is a real loss.
    if (const store::Status recovered = ledger::recoverBook(book.dir); !recovered)
        return recovered.message;
    // Recovery can itself be killed and run again, so a further run must find nothing to do.
    const QByteArray once = digest(directory);
    if (!ledger::recoverBook(book.dir) || digest(directory) != once)
        return QStringLiteral("a second recovery changed the book");
    for (const QString& name : QDir(directory).entryList(QDir::Files | QDir::Hidden)) {
        // Once recovered, neither working files nor the journal may remain.
        if (store::isTemporaryName(name) || store::isKeptName(name) || name == u"mozura.jnl")
            return "left over: " + name;
        if (!name.startsWith(u'G')) continue;
        const auto lines = store::readLines(*book.dir.fs, book.dir.path(name));
        if (!lines) return "unreadable: " + name;
        // An entry line has three fields: head, code and amount. Another number means that a write
        // stopped within the line.
        for (const QString& line : *lines)
            if (store::splitFields(line).size() != 3) return "torn line in " + name;
    }
    // Directories are listed too, as snapshots are directories. Without NoDotAndDotDot the entries
    // "." and ".." would be reported as leftovers on every run.
    for (const QString& name :
         QDir(directory + "/backup")
             .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (name.startsWith(u'.')) return "left over: backup/" + name;
    // Every snapshot listed holds at least the files the first one does.
    const auto namesIn = [&book](const QString& name) {
        return store::bookFileNames({book.dir.fs, ledger::snapshotDirectory(book.dir, name)})
            .value_or(QStringList());
    };
    const QStringList whole = namesIn(kSnapshot);
    for (const ledger::Snapshot& snapshot : ledger::listSnapshots(book.dir)) {
        const QStringList names = namesIn(snapshot.name);
        // Compares names, not contents, since a snapshot taken later may rightly hold other
        // entries and more files.
        for (const QString& name : whole)
            if (!names.contains(name)) return QStringLiteral("half snapshot ") + snapshot.name;
    }
    const ledger::BookCheck check = ledger::checkBook(book.dir, kCurrent);
    if (!check.status) return check.status.message;
    if (!check.mismatches.empty()) return ledger::checkSummary(check);
    // Each account can add up by itself while half of a transfer is absent, so the two sides are
    // counted against each other: code 15 in cash, code 16 in 銀行.
    if (codeCount(book, "00", "15") != codeCount(book, "01", "16"))
        return QStringLiteral("a transfer booked on one side only");
    return partlyImported(book);
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed setup, a directory in use or a book that is not whole,
// 2 for a wrong command line.
int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    store::PosixFileSystem fs;
    const QString directory = QString::fromLocal8Bit(argv[2]);
    const ledger::Book book = bookIn(fs, directory);
    const QByteArray command(argv[1]);
    // Setup runs without the lock; work and check hold it until main returns.
    if (command == "setup") return setup(book);
    // As the program does: one copy per data directory; a killed one leaves its lock behind.
    const store::DirectoryLock lock(book.dir.prefix);
    if (!lock.acquired()) {
        std::printf("%s\n", store::alreadyRunningMessage(lock.holder()).toUtf8().constData());
        return 1;
    }
    if (command == "work") return work(book);
    if (command != "check") return 2;
    const QString wrong = wrongness(book, directory);
    if (wrong.isEmpty()) return 0;
    std::printf("%s\n", wrong.toUtf8().constData());
    return 1;
}
