// Registering and deleting 480 months back: every later month's carry-over line is rewritten.
#include <benchmark/benchmark.h>

#include <functional>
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
// first month is put back after every run; the later months keep what the run carried.
struct Chain : bench::BenchDir {
    explicit Chain(int lines) {
        for (int i = 0; i <= kMonthsBack; ++i) {
            const text::MonthKey month = bench::monthsAfter(kFirst, i);
            paths.push_back(store::monthFilePath(dir, kCash, month));
            files.replace(paths.back(), bench::monthBytes(month.month, lines, 0));
        }
        files.replace(balance, " 0 \r\n");
        first = *files.read(paths.front());
    }
    void reset(benchmark::State& state) {
        state.PauseTiming();
        files.replace(paths.front(), first);
        state.ResumeTiming();
    }
    // The first month read, the journal naming it with its bytes before, the month replaced
    // with the bytes given; then the carry-forward: every later month and the balance file
    // read and replaced; each file written kept first, the directory synced once, the journal
    // removed, and the kept versions dropped.
    void traffic(const std::function<QByteArray(const QByteArray&)>& edit) {
        const QByteArray bytes = *files.read(paths.front());
        const store::Journal journal{
            book.current, {{kCash, kFirst}}, {{paths.front().mid(dir.prefix.size()), bytes}}};
        bench::ChangeTraffic change(dir, journal);
        change.replace(paths.front(), edit(bytes));
        for (size_t i = 1; i < paths.size(); ++i) change.replace(paths[i], *files.read(paths[i]));
        change.replace(balance, *files.read(balance));
        change.finish();
    }

    ledger::Book book{dir, bench::monthsAfter(kFirst, kMonthsBack)};
    std::vector<QString> paths;
    QByteArray first;
    QString balance = store::balanceFilePath(dir, kCash);
    int runs = 0;  // of the commands, over every benchmark on the chain
};

// Built once per size: writing forty years of months takes longer than a run.
Chain& chain(int lines) {
    static std::map<int, std::unique_ptr<Chain>> chains;
    auto& made = chains[lines];
    if (!made) made = std::make_unique<Chain>(lines);
    return *made;
}

// Each run books another price, so that every later month and the balance are rewritten.
void BM_Register480(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    ledger::EntryForm form{.year = kFirst.year,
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
        form.price = months.runs++ % 2 == 0 ? QStringLiteral("1500") : QStringLiteral("1501");
        const ledger::Registration done =
            ledger::registerEntry(months.book, months.book.current, form);
        if (!done.message.isEmpty()) state.SkipWithError("registering failed");
        months.reset(state);
    }
}

void BM_Register480_Baseline(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    const QByteArray line = *text::encodeCp932("\"0112パン\",3,1500\r\n");
    for (auto _ : state) {
        months.traffic([&line](const QByteArray& bytes) { return bytes + line; });
        months.reset(state);
    }
}

// Each run deletes another of the last two lines, of other amounts, so that every later month
// and the balance are rewritten.
void BM_Delete480(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ledger::Deletion done =
            ledger::deleteEntry(months.book, 0, kFirst, months.runs++ % 2);
        if (!done.message.isEmpty()) state.SkipWithError("deleting failed");
        months.reset(state);
    }
}

void BM_Delete480_Baseline(benchmark::State& state) {
    Chain& months = chain(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        months.traffic([](const QByteArray& bytes) {
            return bytes.left(bytes.lastIndexOf("\r\n", bytes.size() - 3) + 2);
        });
        months.reset(state);
    }
}

BENCHMARK(BM_Register480)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Register480_Baseline)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete480)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete480_Baseline)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
