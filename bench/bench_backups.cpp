#include <benchmark/benchmark.h>

#include <QDir>

#include "bench/bench_support.h"
#include "ledger/change/backups.h"
#include "ledger/change/book_change.h"
#include "store/balance_file.h"
#include "store/generations_file.h"
#include "store/month_file.h"
#include "text/clock.h"

namespace {

constexpr int kAccounts = 3;
constexpr int kMonths = 120;
const text::MonthKey kFirst{QStringLiteral("16"), QStringLiteral("12")};

// Ten years of three accounts, 100 lines a month.
struct TenYears : bench::BenchDir {
    TenYears() {
        for (int account = 0; account < kAccounts; ++account) {
            const QString code = QStringLiteral("0%1").arg(account);
            for (int i = 0; i < kMonths; ++i) {
                const text::MonthKey month = bench::monthsAfter(kFirst, i);
                files.replace(store::monthFilePath(dir, code, month),
                              bench::monthBytes(month.month, 100, 0));
            }
            files.replace(store::balanceFilePath(dir, code), " 0 \r\n");
        }
    }
    QString snapshot(int k) const { return dir.path(QStringLiteral("backup/s%1/").arg(k)); }
};

// One snapshot of the whole book, then its removal.
void BM_Snapshot360(benchmark::State& state) {
    TenYears book;
    for (auto _ : state) {
        if (!ledger::takeSnapshot(book.dir, QStringLiteral("20261220")))
            state.SkipWithError("snapshot failed");
        book.files.removeDirectory(ledger::snapshotDirectory(book.dir, QStringLiteral("20261220")));
    }
}

// The same directory calls and links: "backup/" listed for what to prune, the number of
// snapshots kept read, the data directory listed for the names of the book.
void BM_Snapshot360_Baseline(benchmark::State& state) {
    TenYears book;
    QDir().mkpath(book.dir.path(QStringLiteral("backup")));
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.files.list(book.dir.path(QStringLiteral("backup/"))));
        benchmark::DoNotOptimize(book.files.read(store::generationsPath(book.dir)));
        const auto entries = book.files.list(book.dir.directory());
        const QString building = book.dir.path(QStringLiteral("backup/.20261220/"));
        book.files.makeDirectory(building);
        for (const auto& entry : *entries)
            if (!entry.isDirectory)
                book.files.link(book.dir.path(entry.name), building + entry.name);
        book.files.renameDirectory(building, book.snapshot(0));
        book.files.removeDirectory(book.snapshot(0));
    }
}

// The list of thirty snapshots with their entries and grand totals.
void BM_ListThirtySnapshots(benchmark::State& state) {
    TenYears book;
    for (int day = 1; day <= 30; ++day)
        ledger::takeSnapshot(book.dir, QStringLiteral("202611%1").arg(day, 2, 10, QChar(u'0')));
    for (auto _ : state)
        if (ledger::listSnapshots(book.dir).size() != 30) state.SkipWithError("not listed");
}

// Reading every file of the thirty snapshots.
void BM_ListThirtySnapshots_Baseline(benchmark::State& state) {
    TenYears book;
    for (int day = 1; day <= 30; ++day)
        ledger::takeSnapshot(book.dir, QStringLiteral("202611%1").arg(day, 2, 10, QChar(u'0')));
    const QString backups = book.dir.path(QStringLiteral("backup/"));
    for (auto _ : state) {
        const auto snapshots = book.files.list(backups);
        for (const auto& snapshot : *snapshots) {
            if (!snapshot.isDirectory) continue;
            const QString directory = backups + snapshot.name + u'/';
            const auto files = book.files.list(directory);
            for (const auto& file : *files)
                benchmark::DoNotOptimize(book.files.read(directory + file.name));
        }
    }
}

// A balance file saved, as the program saves it, on a day whose snapshot is made.
void BM_ReplaceAfterTheDaysSnapshot(benchmark::State& state) {
    TenYears book;
    QDate snapshotDay;
    const store::DataDir dir{&book.files, book.dir.prefix, nullptr, &snapshotDay};
    text::clock().set(QDate(2026, 12, 20));
    const QString path = store::balanceFilePath(book.dir, QStringLiteral("00"));
    // The day's first change takes the snapshot, once a day and not in every run's count.
    if (!ledger::saveTextFile(dir, path, " 1 \r\n")) state.SkipWithError("snapshot failed");
    for (auto _ : state) ledger::saveTextFile(dir, path, " 1 \r\n");
    text::clock().set(QDateTime());
}

// The file read, as every change reads what it edits, and replaced.
void BM_ReplaceAfterTheDaysSnapshot_Baseline(benchmark::State& state) {
    TenYears book;
    const QString path = store::balanceFilePath(book.dir, QStringLiteral("00"));
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.files.read(path));
        book.files.replace(path, " 1 \r\n");
    }
}

BENCHMARK(BM_Snapshot360)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Snapshot360_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListThirtySnapshots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListThirtySnapshots_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAfterTheDaysSnapshot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceAfterTheDaysSnapshot_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
