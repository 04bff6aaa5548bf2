#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/entry.h"
#include "ledger/sort.h"
#include "store/balance_file.h"
#include "store/journal_file.h"
#include "store/month_file.h"
#include "store/posix_file_system.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kCurrent{"96", "03"};
const text::MonthKey kTwelveBack{"95", "03"};

// Thirteen months of 30 lines of cash (and of a bank account), from twelve months back to
// the current month.
struct TwelveMonths : bench::BenchDir {
    ledger::Book book{dir, kCurrent};
    std::vector<QString> paths;  // cash months and balance, then the bank's
    std::vector<QByteArray> firsts;

    explicit TwelveMonths(int accounts = 1) {
        files.replace(dir.path("口座名.dat"), *text::encodeCp932("銀行\r\n"));
        for (int a = 0; a < accounts; ++a) {
            const QString account = a == 0 ? "00" : "01";
            text::MonthKey month = kTwelveBack;
            for (int i = 0; i <= 12; ++i, month = text::monthUp(month)) {
                paths.push_back(store::monthFilePath(book.dir, account, month));
                files.replace(paths.back(), bench::monthBytes(month.month, 30, 100000));
            }
            paths.push_back(store::balanceFilePath(book.dir, account));
            files.replace(paths.back(), " 0 \r\n");
            firsts.push_back(*files.read(paths[size_t(a) * 14]));
        }
    }
    // The first months as they were; the later months keep what the run carried into them.
    void reset(benchmark::State& state) {
        state.PauseTiming();
        for (size_t a = 0; a < firsts.size(); ++a) files.replace(paths[a * 14], firsts[a]);
        state.ResumeTiming();
    }
    // The file traffic of registering into the first month of each account given: each month
    // read, the journal holding their bytes, each month replaced with its line added, then per
    // account the carry-forward: every later month and the balance file read and replaced;
    // each file written kept first, the directory synced once, the journal removed, and the
    // kept versions dropped.
    void bookAndCarry(const std::vector<std::pair<size_t, QByteArray>>& lines) {
        store::Journal journal{kCurrent, {}, {}};
        std::vector<QByteArray> before;
        for (const auto& [account, line] : lines) {
            before.push_back(*files.read(paths[account * 14]));
            journal.files.push_back({paths[account * 14].mid(dir.prefix.size()), before.back()});
            journal.carries.push_back({account == 0 ? "00" : "01", kTwelveBack});
        }
        bench::ChangeTraffic change(dir, journal);
        for (size_t i = 0; i < lines.size(); ++i)
            change.replace(paths[lines[i].first * 14], before[i] + lines[i].second);
        for (const auto& [account, line] : lines) {
            const auto first = paths.begin() + qsizetype(account * 14);
            for (auto later = first + 1; later != first + 14; ++later)
                change.replace(*later, *files.read(*later));
        }
        change.finish();
    }
};

// Each run books another price, so that every later month and the balance are rewritten.
QString priceOfRun(int run) {
    return run % 2 == 0 ? QStringLiteral("1500") : QStringLiteral("1501");
}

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
    ledger::EntryForm form = entryTwelveMonthsBack();
    int run = 0;
    for (auto _ : state) {
        form.price = priceOfRun(run++);
        benchmark::DoNotOptimize(ledger::registerEntry(months.book, kCurrent, form));
        months.reset(state);
    }
}
BENCHMARK(BM_RegisterEntry12)->Unit(benchmark::kMillisecond);

void BM_RegisterEntry12_Baseline(benchmark::State& state) {
    TwelveMonths months;
    const QByteArray line = *text::encodeCp932("\"0312パン\",3,1500\r\n");
    for (auto _ : state) {
        months.bookAndCarry({{0, line}});
        months.reset(state);
    }
}
BENCHMARK(BM_RegisterEntry12_Baseline)->Unit(benchmark::kMillisecond);

void BM_Transfer12(benchmark::State& state) {
    TwelveMonths months(2);
    ledger::EntryForm form = entryTwelveMonthsBack();
    form.code = "15";
    form.other = 1;
    form.otherName = "銀行";
    int run = 0;
    for (auto _ : state) {
        form.price = priceOfRun(run++);
        benchmark::DoNotOptimize(ledger::registerEntry(months.book, kCurrent, form));
        months.reset(state);
    }
}
BENCHMARK(BM_Transfer12)->Unit(benchmark::kMillisecond);

void BM_Transfer12_Baseline(benchmark::State& state) {
    TwelveMonths months(2);
    const QByteArray out = *text::encodeCp932("\"0312パン>銀行\",15,1500\r\n");
    const QByteArray in = *text::encodeCp932("\"0312パン<現金\",16,1500\r\n");
    for (auto _ : state) {
        benchmark::DoNotOptimize(months.files.read(months.dir.path("口座名.dat")));
        months.bookAndCarry({{0, out}, {1, in}});
        months.reset(state);
    }
}
BENCHMARK(BM_Transfer12_Baseline)->Unit(benchmark::kMillisecond);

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
