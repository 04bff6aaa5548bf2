// A month change in the main window: the core reload, then the grid filled and painted.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "ledger/reload.h"
#include "store/month_file.h"
#include "ui/grid.h"

namespace {

const QString kCash = QStringLiteral("00");
const text::MonthKey kToday{QStringLiteral("96"), QStringLiteral("12")};

// Two past months of `lines` lines, shown in turn as the month buttons step between them.
struct TwoMonths : bench::BenchDir {
    explicit TwoMonths(int lines) {
        for (const text::MonthKey& month : months)
            files.replace(store::monthFilePath(dir, kCash, month),
                          bench::monthBytes(month.month, lines, 1000));
    }
    ledger::Reload reload(int step) const {
        return ledger::reloadLedger(dir, kCash, months[step % 2], {}, kToday);
    }
    text::MonthKey months[2] = {{"96", "01"}, {"96", "02"}};
};

// The grid as the main window has it: five columns under a heading row.
struct ShownGrid {
    ShownGrid() {
        grid.resize(330, 240);
        grid.setColumnWidthsTwips({1500, 900, 300, 900, 900});
        grid.setRightAligned({1, 2, 3, 4});
        grid.setHeader(ledger::ledgerHeader());
        grid.show();
    }
    ui::Grid grid{5};
};

void BM_MonthChange(benchmark::State& state) {
    const TwoMonths book(static_cast<int>(state.range(0)));
    ShownGrid shown;
    int step = 0;
    for (auto _ : state) {
        shown.grid.setBody(book.reload(step++).view.rows);
        shown.grid.repaint();
    }
}

void BM_MonthChange_Baseline(benchmark::State& state) {
    const TwoMonths book(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) benchmark::DoNotOptimize(book.reload(step++));
}

BENCHMARK(BM_MonthChange)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthChange_Baseline)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
