/*
 * Times the building of a month's category report against the bare reading of the files behind it.
 * Each benchmark writes its own book into a temporary directory before its loop starts, so the
 * setup is not timed. The two names differ only by _Baseline, by which the results table pairs
 * them.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/book.h"
#include "ledger/reports/category_report.h"
#include "store/account_file.h"
#include "store/budget_file.h"
#include "store/category_file.h"
#include "store/month_file.h"
#include "text/cp932.h"

namespace {

constexpr int kLines = 200;
const text::MonthKey kMonth{QStringLiteral("96"), QStringLiteral("06")};

// A month of every account, 200 lines each, with the category list, budget and account list.
struct FullMonth : bench::BenchDir {
    // Sixteen categories with budgets from 1000 to 16000, then a name for each account from 1 up.
    // encodeCp932 gives an optional that is dereferenced at once, so text added here has to be
    // representable in CP932.
    FullMonth() {
        QString categories, budgets, accounts;
        for (int code = 1; code <= 16; ++code) {
            categories += QStringLiteral("項目%1,品目a,品目b\r\n").arg(code);
            budgets += QStringLiteral("項目%1,%2\r\n").arg(code).arg(code * 1000);
        }
        for (int account = 1; account <= ledger::kHighestAccount; ++account)
            accounts += QStringLiteral("口座%1\r\n").arg(account);
        files.replace(store::categoryFilePath(dir), *text::encodeCp932(categories));
        files.replace(store::budgetFilePath(dir), *text::encodeCp932(budgets));
        files.replace(store::accountFilePath(dir), *text::encodeCp932(accounts));
        // Starts at 0 where the name list starts at 1: cash is account 0 and has month files, but
        // no line in the list.
        for (int account = 0; account <= ledger::kHighestAccount; ++account) {
            files.replace(store::monthFilePath(dir, store::accountCode(account), kMonth),
                          bench::monthBytes(kMonth.month, kLines, 1000));
        }
    }
};

// Opening 項目別: the lines and bars of a month over every account.
void BM_CategoryReport33x200(benchmark::State& state) {
    FullMonth book;
    for (auto _ : state) benchmark::DoNotOptimize(ledger::categoryReport(book.dir, kMonth, "100"));
}

// The same files found and read, nothing decoded or parsed.
void BM_CategoryReport33x200_Baseline(benchmark::State& state) {
    FullMonth book;
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.files.read(store::categoryFilePath(book.dir)));
        benchmark::DoNotOptimize(book.files.read(store::budgetFilePath(book.dir)));
        for (int account = 0; account <= ledger::kHighestAccount; ++account) {
            benchmark::DoNotOptimize(
                bench::readMonthBytes(book.dir, store::accountCode(account), kMonth));
        }
    }
}

// The two need the same unit: the table divides the medians as reported, without converting them.
BENCHMARK(BM_CategoryReport33x200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CategoryReport33x200_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
