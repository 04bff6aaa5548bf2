// Registering and deleting 480 months back: every later month's carry-over line is rewritten.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "bench/bench_support.h"
#include "ledger/deletion.h"
#include "ledger/entry.h"
#include "store/balance_file.h"
#include "store/journal_file.h"
#include "store/month_file.h"
#include "text/cp932.h"

namespace {

constexpr int kMonthsBack = 480;
const QString kCash = QStringLiteral("00");
const text::MonthKey kFirst{QStringLiteral("90"), QStringLiteral("01")};

// Forty years of cash months of `lines` lines each, up to the book's current month. The
// first month is put back after every run; the later months then carry the same balances.
struct Chain : bench::BenchDir {
    explicit Chain(int lines) {
        for (int i = 0; i <= kMonthsBack; ++i) {
            const text::MonthKey month = bench::monthsAfter(kFirst, i);
            paths.push_back(store::monthFilePath(dir, kCash, month));
            files.replace(paths.back(), bench::monthBytes(month.month, lines, 0));
        }
        first = *files.read(paths.front());
    }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        files.replace(paths.front(), first);
        state.ResumeTiming();
    }
    // The journal naming the first month with its bytes before, written before the change;
    // the directory syncs of the files after it wait for the end.
    void journalTraffic() {
        const store::Journal journal{
            book.current, {{kCash, kFirst}}, {{paths.front().mid(dir.prefix.size()), first}}};
        files.create(store::journalPath(dir), store::journalBytes(journal));
        files.deferDirectorySyncs();
    }
    // The reads and replaces of a carry-forward from the first month, the balance file read
    // for the journal's undo and replaced, the directory synced once, and the journal removed.
    void carryForwardTraffic() {
        benchmark::DoNotOptimize(files.read(paths.front()));
        for (size_t i = 1; i < paths.size(); ++i) {
            const auto bytes = files.read(paths[i]);
            files.replace(paths[i], *bytes);
        }
        benchmark::DoNotOptimize(files.read(balance));
        files.replace(balance, " 0 \r\n");
        files.syncDirectories();
        files.remove(store::journalPath(dir));
    }

    ledger::Book book{dir, bench::monthsAfter(kFirst, kMonthsBack)};
    std::vector<QString> paths;
    QByteArray first;
    QString balance = store::balanceFilePath(dir, kCash);
};

// Built once per size: writing forty years of months takes longer than a run.
Chain& chain(int lines) {
    static std::map<int, std::unique_ptr<Chain>> chains;
    auto& made = chains[lines];
    if (!made) made = std::make_unique<Chain>(lines);
    return *made;
}

void BM_Register480(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    const ledger::EntryForm form{.year = kFirst.year,
                                 .month = kFirst.month,
                                 .day = "12",
                                 .item = "パン",
                                 .code = "3",
                                 .price = "1500",
                                 .typedPrice = std::nullopt,
                                 .account = 0,
                                 .other = -1,
                                 .otherName = {}};
    for (auto _ : state) {
        const ledger::Registration done =
            ledger::registerEntry(months.book, months.book.current, form);
        if (!done.message.isEmpty()) state.SkipWithError("registering failed");
        months.reset(state);
    }
}

// The read of the month, the journal, the month replaced, then the carry-forward's reads and
// replaces.
void BM_Register480_Baseline(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    const QByteArray line = *text::encodeCp932("\"0112パン\",3,1500\r\n");
    for (auto _ : state) {
        const auto bytes = months.files.read(months.paths.front());
        months.journalTraffic();
        months.files.replace(months.paths.front(), *bytes + line);
        months.carryForwardTraffic();
        months.reset(state);
    }
}

void BM_Delete480(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ledger::Deletion done = ledger::deleteEntry(months.book, 0, kFirst, 0);
        if (!done.message.isEmpty()) state.SkipWithError("deleting failed");
        months.reset(state);
    }
}

// The read of the month, the journal, the month replaced, then the carry-forward's reads and
// replaces.
void BM_Delete480_Baseline(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto bytes = months.files.read(months.paths.front());
        months.journalTraffic();
        months.files.replace(months.paths.front(),
                             bytes->left(bytes->lastIndexOf("\r\n", bytes->size() - 3) + 2));
        months.carryForwardTraffic();
        months.reset(state);
    }
}

BENCHMARK(BM_Register480)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register480_Baseline)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete480)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete480_Baseline)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
