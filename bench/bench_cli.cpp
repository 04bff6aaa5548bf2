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
    CountingBuffer printed;
    std::ostream out(&printed);
    std::ostringstream err;
    std::vector<std::string> line{"--data", fortyYears().dir.prefix.toStdString()};
    line.insert(line.end(), arguments.begin(), arguments.end());
    const int status = cli::run(line, fortyYears().files, out, err);
    benchmark::DoNotOptimize(printed.bytes);
    return status;
}

// The book and the day the commands run on, set up before the clock starts.
void prepare() {
    fortyYears();
    text::clock().set(QDate(2026, 12, 20));
}

void readFile(const QString& path) {
    benchmark::DoNotOptimize(fortyYears().files.read(path));
}

void readMonth(int account, const text::MonthKey& month) {
    benchmark::DoNotOptimize(
        bench::readMonthBytes(fortyYears().dir, store::accountCode(account), month));
}

// Every account's file of `count` months from `month` on, month by month, as the month scans
// read them; `step` goes to the next month, monthUp or monthDown.
void readMonths(text::MonthKey month, int count, text::MonthKey (*step)(const text::MonthKey&)) {
    for (int i = 0; i < count; ++i, month = step(month))
        for (int account = 0; account <= ledger::kHighestAccount; ++account)
            readMonth(account, month);
}

// What the command line does before any command reads the book: the clock read for today,
// and the book looked for in the folder given (no "mozu.env" there, then its "menuna.dat").
void openBook() {
    benchmark::DoNotOptimize(text::clock().today());
    const store::DataDir& dir = fortyYears().dir;
    benchmark::DoNotOptimize(dir.fs->exists(dir.path(QStringLiteral("mozu.env"))));
    benchmark::DoNotOptimize(dir.fs->exists(store::categoryFilePath(dir)));
}

void BM_CliSearchItem40Years(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (runCli({"search", "item", "パン"}) != 0) state.SkipWithError("search failed");
}

// The twelve months' files, newest first, and the account names, read without decoding,
// matching or printing.
void BM_CliSearchItem40Years_Baseline(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        openBook();
        readMonths(kLast, ledger::kSearchedMonths, &text::monthDown);
        readFile(store::accountFilePath(fortyYears().dir));
    }
}

void BM_CliReportTenYears(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (runCli({"report", "1701", "2612"}) != 0) state.SkipWithError("report failed");
}

// The category list, read by the command to be sure of the names and again by the report,
// and the files of the hundred and twenty months, oldest first, read without parsing.
void BM_CliReportTenYears_Baseline(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        openBook();
        readFile(store::categoryFilePath(fortyYears().dir));
        readFile(store::categoryFilePath(fortyYears().dir));
        readMonths({QStringLiteral("17"), QStringLiteral("01")}, 120, &text::monthUp);
    }
}

// Two years of month-end balances over forty years of files.
void BM_CliHistoryTwoYears(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (runCli({"history", "2501", "2612"}) != 0) state.SkipWithError("history failed");
}

// The directory listed, the account names, and each account's files of the 24 months and of
// the month before them, account by account, read without parsing.
void BM_CliHistoryTwoYears_Baseline(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        openBook();
        benchmark::DoNotOptimize(fortyYears().files.list(fortyYears().dir.directory()));
        readFile(store::accountFilePath(fortyYears().dir));
        for (int account = 0; account <= ledger::kHighestAccount; ++account) {
            text::MonthKey month{QStringLiteral("24"), QStringLiteral("12")};
            for (int i = 0; i < 25; ++i, month = text::monthUp(month)) readMonth(account, month);
        }
    }
}

void BM_CliAnnualYear(benchmark::State& state) {
    prepare();
    for (auto _ : state)
        if (runCli({"annual", "2026"}) != 0) state.SkipWithError("annual failed");
}

// The category list, the files of the twelve months from January and the budget, read
// without parsing.
void BM_CliAnnualYear_Baseline(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        openBook();
        readFile(store::categoryFilePath(fortyYears().dir));
        readMonths({QStringLiteral("26"), QStringLiteral("01")}, 12, &text::monthUp);
        readFile(store::budgetFilePath(fortyYears().dir));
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
