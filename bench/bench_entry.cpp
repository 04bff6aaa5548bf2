#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/entry.h"
#include "ledger/sort.h"
#include "store/month_file.h"
#include "store/posix_file_system.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kCurrent{"96", "03"};
const text::MonthKey kTwelveBack{"95", "03"};

// Thirteen cash months of 30 lines, from twelve months back to the current month.
struct TwelveMonths : bench::BenchDir {
    ledger::Book book{dir, kCurrent};
    std::vector<QString> paths;
    QByteArray first;

    TwelveMonths() {
        text::MonthKey month = kTwelveBack;
        for (int i = 0; i <= 12; ++i, month = text::monthUp(month)) {
            paths.push_back(store::monthFilePath(book.dir, "00", month));
            files.replace(paths.back(), bench::monthBytes(month.month, 30, 100000));
        }
        first = *files.read(paths.front());
    }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        files.replace(paths.front(), first);
        state.ResumeTiming();
    }
};

ledger::EntryForm entryTwelveMonthsBack() {
    return {.year = kTwelveBack.year,
            .month = kTwelveBack.month,
            .day = "12",
            .item = "パン",
            .code = "3",
            .price = "1500",
            .typedPrice = std::nullopt,
            .account = 0,
            .other = -1,
            .otherName = {}};
}

void BM_RegisterEntry12(benchmark::State& state) {
    TwelveMonths months;
    const ledger::EntryForm form = entryTwelveMonthsBack();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledger::registerEntry(months.book, kCurrent, form));
        months.reset(state);
    }
}
BENCHMARK(BM_RegisterEntry12)->Unit(benchmark::kMillisecond);

// The same file traffic: the snapshot read, the append, then per later month the read of the
// month before, the read and the replace of the month, and the balance file.
void BM_RegisterEntry12_Baseline(benchmark::State& state) {
    TwelveMonths months;
    const QByteArray line = *text::encodeCp932("\"0312パン\",3,1500\r\n");
    const QString balance = months.book.dir.path("Z00");
    for (auto _ : state) {
        benchmark::DoNotOptimize(months.files.read(months.paths.front()));
        months.files.append(months.paths.front(), line);
        for (size_t i = 0; i + 1 < months.paths.size(); ++i) {
            benchmark::DoNotOptimize(months.files.read(months.paths[i]));
            const auto next = months.files.read(months.paths[i + 1]);
            months.files.replace(months.paths[i + 1], *next);
        }
        benchmark::DoNotOptimize(months.files.read(months.paths.back()));
        months.files.replace(balance, " 0 \r\n");
        months.reset(state);
    }
}
BENCHMARK(BM_RegisterEntry12_Baseline)->Unit(benchmark::kMillisecond);

struct FullMonth : bench::BenchDir {
    QString path = store::monthFilePath(dir, "00", kCurrent);
    QByteArray unsorted = bench::monthBytes(kCurrent.month, ledger::kSortLimit, 100000);

    FullMonth() { files.replace(path, unsorted); }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        files.replace(path, unsorted);
        state.ResumeTiming();
    }
};

void BM_SortMonth200(benchmark::State& state) {
    FullMonth month;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ledger::sortMonth(month.dir, "00", kCurrent));
        month.reset(state);
    }
}
BENCHMARK(BM_SortMonth200)->Unit(benchmark::kMillisecond);

void BM_SortMonth200_Baseline(benchmark::State& state) {
    FullMonth month;
    for (auto _ : state) {
        const auto bytes = month.files.read(month.path);
        month.files.replace(month.path, *bytes);
        month.reset(state);
    }
}
BENCHMARK(BM_SortMonth200_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
