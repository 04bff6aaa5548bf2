#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/bench_book.h"
#include "bench/bench_support.h"
#include "cli/cli.h"
#include "ledger/book.h"
#include "ledger/reports/search.h"
#include "store/account_file.h"
#include "store/budget_file.h"
#include "store/category_file.h"
#include "store/month_file.h"
#include "text/clock.h"

namespace {

// Forty years of 33 accounts, 200 lines a month each, up to December 2026.
const text::MonthKey kLast{QStringLiteral("26"), QStringLiteral("12")};
constexpr int kYears = 40;
constexpr int kLines = 200;

bench::LargeBook& fortyYears() {
    static bench::LargeBook book(kLast, kYears * 12, ledger::kHighestAccount + 1, kLines);
    return book;
}

// Standard output as a terminal or pipe takes it: the bytes are counted and dropped.
class CountingBuffer : public std::streambuf {
public:
    std::streamsize bytes = 0;

protected:
    int_type overflow(int_type c) override {
        ++bytes;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += n;
        return n;
    }
};

int runCli(const std::vector<std::string>& arguments) {
    text::clock().set(QDate(2026, 12, 20));
    CountingBuffer printed;
    std::ostream out(&printed);
    std::ostringstream err;
    std::vector<std::string> line{"--data", fortyYears().dir.prefix.toStdString()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const int status = cli::run(line, fortyYears().files, out, err);
    benchmark::DoNotOptimize(printed.bytes);
    return status;
}

// The month files of the `months` months up to the last one, as a command finds them.
void readMonths(int months) {
    bench::LargeBook& book = fortyYears();
    text::MonthKey month = kLast;
    for (int i = 0; i < months; ++i, month = text::monthDown(month)) {
        for (int account = 0; account <= ledger::kHighestAccount; ++account) {
            benchmark::DoNotOptimize(
                bench::readMonthBytes(book.dir, store::accountCode(account), month));
        }
    }
}

void BM_CliSearchItem40Years(benchmark::State& state) {
    fortyYears();
    for (auto _ : state)
        if (runCli({"search", "item", "パン"}) != 0) state.SkipWithError("search failed");
}

// The twelve months' files read without decoding, matching or printing.
void BM_CliSearchItem40Years_Baseline(benchmark::State& state) {
    fortyYears();
    for (auto _ : state) readMonths(ledger::kSearchedMonths);
}

void BM_CliReportTenYears(benchmark::State& state) {
    fortyYears();
    for (auto _ : state)
        if (runCli({"report", "1701", "2612"}) != 0) state.SkipWithError("report failed");
}

// The category list and the files of the hundred and twenty months, read without parsing.
void BM_CliReportTenYears_Baseline(benchmark::State& state) {
    fortyYears();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fortyYears().files.read(store::categoryFilePath(fortyYears().dir)));
        readMonths(120);
    }
}

// Two years of month-end balances over forty years of files.
void BM_CliHistoryTwoYears(benchmark::State& state) {
    fortyYears();
    for (auto _ : state)
        if (runCli({"history", "2501", "2612"}) != 0) state.SkipWithError("history failed");
}

// The directory listed, and the files of the 24 months and of the month before them read
// without parsing.
void BM_CliHistoryTwoYears_Baseline(benchmark::State& state) {
    fortyYears();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fortyYears().files.list(fortyYears().dir.directory()));
        readMonths(25);
    }
}

void BM_CliAnnualYear(benchmark::State& state) {
    fortyYears();
    for (auto _ : state)
        if (runCli({"annual", "2026"}) != 0) state.SkipWithError("annual failed");
}

// The category list, the budget and the files of the twelve months, read without parsing.
void BM_CliAnnualYear_Baseline(benchmark::State& state) {
    fortyYears();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            fortyYears().files.read(store::categoryFilePath(fortyYears().dir)));
        benchmark::DoNotOptimize(fortyYears().files.read(store::budgetFilePath(fortyYears().dir)));
        readMonths(12);
    }
}

BENCHMARK(BM_CliSearchItem40Years)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliSearchItem40Years_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliReportTenYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliReportTenYears_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliHistoryTwoYears)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliHistoryTwoYears_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliAnnualYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CliAnnualYear_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
