#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "ledger/entry.h"
#include "ledger/sort.h"
#include "store/month_file.h"
#include "store/posix_file_system.h"
#include "text/cp932.h"

namespace {

const text::MonthKey kCurrent{"96", "03"};
const text::MonthKey kTwelveBack{"95", "03"};

QByteArray monthBytes(const text::MonthKey& month, int lines) {
    QString content = QString("\"%101繰越\",1, 100000\r\n").arg(month.month);
    for (int i = 1; i < lines; ++i)
        content += QString("\"%1%2品目%3\",3,%4\r\n")
                       .arg(month.month)
                       .arg(28 - i % 28, 2, 10, QChar('0'))
                       .arg(i)
                       .arg(100 + i);
    return *text::encodeCp932(content);
}

// Thirteen cash months of 30 lines, from twelve months back to the current month.
struct TwelveMonths {
    QTemporaryDir temporary;
    store::PosixFileSystem fs;
    ledger::Book book{{&fs, temporary.path() + '/'}, kCurrent};
    std::vector<QString> paths;
    QByteArray first;

    TwelveMonths() {
        text::MonthKey month = kTwelveBack;
        for (int i = 0; i <= 12; ++i, month = text::monthUp(month)) {
            paths.push_back(store::monthFilePath(book.dir, "00", month));
            fs.replace(paths.back(), monthBytes(month, 30));
        }
        first = *fs.read(paths.front());
    }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        fs.replace(paths.front(), first);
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
        benchmark::DoNotOptimize(months.fs.read(months.paths.front()));
        months.fs.append(months.paths.front(), line);
        for (size_t i = 0; i + 1 < months.paths.size(); ++i) {
            benchmark::DoNotOptimize(months.fs.read(months.paths[i]));
            const auto next = months.fs.read(months.paths[i + 1]);
            months.fs.replace(months.paths[i + 1], *next);
        }
        benchmark::DoNotOptimize(months.fs.read(months.paths.back()));
        months.fs.replace(balance, " 0 \r\n");
        months.reset(state);
    }
}
BENCHMARK(BM_RegisterEntry12_Baseline)->Unit(benchmark::kMillisecond);

struct FullMonth {
    QTemporaryDir temporary;
    store::PosixFileSystem fs;
    store::DataDir dir{&fs, temporary.path() + '/'};
    QString path = store::monthFilePath(dir, "00", kCurrent);
    QByteArray unsorted = monthBytes(kCurrent, ledger::kSortLimit);

    FullMonth() { fs.replace(path, unsorted); }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        fs.replace(path, unsorted);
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
        const auto bytes = month.fs.read(month.path);
        month.fs.replace(month.path, *bytes);
        month.reset(state);
    }
}
BENCHMARK(BM_SortMonth200_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
