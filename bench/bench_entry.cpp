#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/bench_support.h"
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

// Thirteen months of 30 lines of cash (and of a bank account), from twelve months back to
// the current month, on the build disk.
struct TwelveMonths : bench::BenchDir {
    store::PosixFileSystem& fs = files;
    ledger::Book book{dir, kCurrent};
    std::vector<QString> paths;  // cash months, then the bank's
    std::vector<QByteArray> firsts;

    explicit TwelveMonths(int accounts = 1) {
        fs.replace(dir.path("口座名.dat"), *text::encodeCp932("銀行\r\n"));
        for (int a = 0; a < accounts; ++a) {
            text::MonthKey month = kTwelveBack;
            for (int i = 0; i <= 12; ++i, month = text::monthUp(month)) {
                paths.push_back(store::monthFilePath(book.dir, a == 0 ? "00" : "01", month));
                fs.replace(paths.back(), monthBytes(month, 30));
            }
            firsts.push_back(*fs.read(paths[size_t(a) * 13]));
        }
    }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        for (size_t a = 0; a < firsts.size(); ++a) fs.replace(paths[a * 13], firsts[a]);
        state.ResumeTiming();
    }
    // What registering moves without its journal: the read and the append of the month, then
    // per later month the read of the month before, the read and the replace of the month,
    // and the balance file.
    void bookAndCarry(size_t account, const QByteArray& line) {
        const auto first = paths.begin() + qsizetype(account * 13);
        benchmark::DoNotOptimize(fs.read(*first));
        fs.append(*first, line);
        for (auto month = first; month + 1 != first + 13; ++month) {
            benchmark::DoNotOptimize(fs.read(*month));
            const auto next = fs.read(*(month + 1));
            fs.replace(*(month + 1), *next);
        }
        benchmark::DoNotOptimize(fs.read(*(first + 12)));
        fs.replace(dir.path(account == 0 ? "Z00" : "Z01"), " 0 \r\n");
    }
};

ledger::EntryForm entryTwelveMonthsBack() {
    ledger::EntryForm form;
    form.year = kTwelveBack.year;
    form.month = kTwelveBack.month;
    form.day = "12";
    form.item = "パン";
    form.code = "3";
    form.price = "1500";
    form.account = 0;
    form.accountName = "現金";
    return form;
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

void BM_RegisterEntry12_Baseline(benchmark::State& state) {
    TwelveMonths months;
    const QByteArray line = *text::encodeCp932("\"0312パン\",3,1500\r\n");
    for (auto _ : state) {
        months.bookAndCarry(0, line);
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
    for (auto _ : state) {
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
        months.bookAndCarry(0, out);
        months.bookAndCarry(1, in);
        months.reset(state);
    }
}
BENCHMARK(BM_Transfer12_Baseline)->Unit(benchmark::kMillisecond);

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
