#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/book_check.h"
#include "ledger/carry_forward.h"
#include "ledger/reload.h"
#include "store/account_file.h"
#include "store/balance_file.h"
#include "store/month_file.h"

namespace {

constexpr int kLines = 200;
constexpr int kMonthsBack = 120;
const QString kCash = QStringLiteral("00");
const text::MonthKey kFirst{QStringLiteral("16"), QStringLiteral("12")};

// A chain of month files from kFirst up to the current month.
struct Chain : bench::BenchDir {
    Chain() {
        for (int i = 0; i <= kMonthsBack; ++i) {
            const text::MonthKey month = bench::monthsAfter(kFirst, i);
            paths.push_back(store::monthFilePath(dir, kCash, month));
            files.replace(paths.back(), bench::monthBytes(month.month, kLines, 0));
        }
    }
    text::MonthKey current = bench::monthsAfter(kFirst, kMonthsBack);
    std::vector<QString> paths;
};

// A chain whose first month carries another balance in each run, so that every later month
// and the balance file are rewritten.
struct ChangingChain : Chain {
    ChangingChain() { files.replace(balance, " 0 \r\n"); }
    void nextFirst(benchmark::State& state) {
        state.PauseTiming();
        files.replace(paths.front(), bench::monthBytes(kFirst.month, kLines, runs++ % 2));
        state.ResumeTiming();
    }
    QString balance = store::balanceFilePath(dir, kCash);
    int runs = 0;
};

void BM_CarryForward120(benchmark::State& state) {
    ChangingChain chain;
    for (auto _ : state) {
        chain.nextFirst(state);
        const auto status = ledger::carryForward({chain.dir, chain.current}, kCash, kFirst);
        if (!status) state.SkipWithError("carry-forward failed");
    }
}

// The same reads and atomic replaces as the carry-forward, without decoding, parsing or
// looking up the names of the months.
void BM_CarryForward120_Baseline(benchmark::State& state) {
    ChangingChain chain;
    for (auto _ : state) {
        chain.nextFirst(state);
        benchmark::DoNotOptimize(chain.files.read(chain.paths.front()));
        for (size_t i = 1; i < chain.paths.size(); ++i)
            chain.files.replace(chain.paths[i], *chain.files.read(chain.paths[i]));
        benchmark::DoNotOptimize(chain.files.read(chain.balance));
        chain.files.replace(chain.balance, " 0 \r\n");
    }
}

struct OneMonth : bench::BenchDir {
    OneMonth() {
        files.replace(store::monthFilePath(dir, kCash, month),
                      bench::monthBytes(month.month, kLines, 0));
    }
    text::MonthKey month = kFirst;
};

// A reload of today's month: the rows with balances, and the balance file, which after the
// first run already holds the month's closing, read and left as it is.
void BM_LedgerReload200(benchmark::State& state) {
    OneMonth one;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledger::reloadLedger(one.dir, kCash, one.month, {}, one.month));
    }
}

// The month found under its name as the reader finds it and read; the balance file, which
// the reload's first run has made, read.
void BM_LedgerReload200_Baseline(benchmark::State& state) {
    OneMonth one;
    one.files.replace(store::balanceFilePath(one.dir, kCash), " 0 \r\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::readMonthBytes(one.dir, kCash, one.month));
        benchmark::DoNotOptimize(one.files.read(store::balanceFilePath(one.dir, kCash)));
    }
}

// The start-up check over ten years of 200-line cash months.
void BM_CheckBook120(benchmark::State& state) {
    Chain chain;
    ledger::carryForward({chain.dir, chain.current}, kCash, kFirst);
    for (auto _ : state) {
        const ledger::BookCheck check = ledger::checkBook(chain.dir, chain.current);
        if (!check.status || !check.mismatches.empty()) state.SkipWithError("check failed");
    }
}

// The same file I/O: the directory listed for each account's oldest month, every account's
// balance file, then the months of the chain back to the first missing one.
void BM_CheckBook120_Baseline(benchmark::State& state) {
    Chain chain;
    ledger::carryForward({chain.dir, chain.current}, kCash, kFirst);
    for (auto _ : state) {
        benchmark::DoNotOptimize(chain.files.list(chain.dir.directory()));
        for (int n = 0; n <= ledger::kHighestAccount; ++n)
            benchmark::DoNotOptimize(
                chain.files.read(chain.dir.path(u'Z' + store::accountCode(n))));
        text::MonthKey month = chain.current;
        for (int i = 0; i <= kMonthsBack + 1; ++i, month = text::monthDown(month))
            benchmark::DoNotOptimize(
                chain.files.read(store::monthFilePath(chain.dir, kCash, month)));
    }
}

BENCHMARK(BM_CheckBook120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckBook120_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarryForward120)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_CarryForward120_Baseline)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LedgerReload200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LedgerReload200_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
