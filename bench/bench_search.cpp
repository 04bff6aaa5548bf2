/*
 * Times the item search and the range report over a year of month files against plain reads of the
 * same files. Each benchmark fills a FullYear of its own before its loop, so the writing is not
 * timed. Both baselines share readEveryFile, which has to walk the same months and accounts as the
 * constructor writes, or the ratio would compare different file traffic.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/book.h"
#include "ledger/reports/range_report.h"
#include "ledger/reports/search.h"
#include "store/account_file.h"
#include "store/month_file.h"

namespace {

constexpr int kLines = 200;
const text::MonthKey kNewest{QStringLiteral("26"), QStringLiteral("04")};
// Both ends count: 25/05 to 26/04 is twelve months, the span FullYear writes going back from
// kNewest.
const text::MonthKey kOldest{QStringLiteral("25"), QStringLiteral("05")};

// Twelve months of every account, 200 lines each.
struct FullYear : bench::BenchDir {
    FullYear() {
        QByteArray categories;
        for (int k = 1; k <= 16; ++k) categories += "c" + QByteArray::number(k) + ",a,b\r\n";
        files.replace(dir.path(QStringLiteral("menuna.dat")), categories);
        text::MonthKey month = kNewest;
        for (int i = 0; i < ledger::kSearchedMonths; ++i) {
            for (int account = 0; account <= ledger::kHighestAccount; ++account)
                files.replace(store::monthFilePath(dir, store::accountCode(account), month),
                              bench::monthBytes(month.month, kLines, 0));
            month = text::monthDown(month);
        }
    }
};

// The same lookups and reads as the searches and the report, without decoding or parsing.
void readEveryFile(FullYear& year) {
    text::MonthKey month = kNewest;
    for (int i = 0; i < ledger::kSearchedMonths; ++i) {
        for (int account = 0; account <= ledger::kHighestAccount; ++account) {
            benchmark::DoNotOptimize(
                bench::readMonthBytes(year.dir, store::accountCode(account), month));
        }
        month = text::monthDown(month);
    }
}

// monthBytes gives its entries the item 表示用ソフト代, so 繰越 can match at most the carry-over line of
// each file.
void BM_SearchByItem(benchmark::State& state) {
    FullYear year;
    for (auto _ : state)
        benchmark::DoNotOptimize(ledger::searchByItem(year.dir, kNewest, QStringLiteral("繰越")));
}

void BM_SearchByItem_Baseline(benchmark::State& state) {
    FullYear year;
    for (auto _ : state) readEveryFile(year);
}

void BM_RangeReport12(benchmark::State& state) {
    FullYear year;
    const ledger::ReportRange range = ledger::rangeOfMonths(kOldest, kNewest);
    for (auto _ : state) {
        // The date is fixed inside kNewest, so a run on another day does the same work.
        benchmark::DoNotOptimize(
            ledger::rangeReport(year.dir, range, ledger::ReportLayout::Detail, QDate(2026, 4, 10)));
    }
}

void BM_RangeReport12_Baseline(benchmark::State& state) {
    FullYear year;
    for (auto _ : state) {
        // The category list is read here on top of the month files, unlike in the search's twin.
        benchmark::DoNotOptimize(year.files.read(year.dir.path(QStringLiteral("menuna.dat"))));
        readEveryFile(year);
    }
}

BENCHMARK(BM_SearchByItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchByItem_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeReport12)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RangeReport12_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
