// Runs the benchmarks and, after the table, each benchmark's median against the median of
// its _Baseline twin, so that a ratio reads at a glance.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr const char* kTwinSuffix = "_Baseline";

struct Timing {
    double median = 0;  // wall-clock time
    double cpuMedian = 0;
    double deviation = 0;  // of the wall-clock time over the repetitions
    std::string unit;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            Timing& timing = timings_[nameOf(run)];
            timing.unit = benchmark::GetTimeUnitString(run.time_unit);
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (single || run.aggregate_name == "median") {
                timing.median = run.GetAdjustedRealTime();
                timing.cpuMedian = run.GetAdjustedCPUTime();
            } else if (run.aggregate_name == "stddev") {
                timing.deviation = run.GetAdjustedRealTime();
            }
        }
    }

    // Syncs make the wall-clock time of a loaded machine noisy; the processor time shows the
    // work the program adds to its file I/O.
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %12s %12s %12s %7s %7s %9s\n", "benchmark (median)", "time",
                    "baseline", "difference", "ratio", "spread", "cpu ratio");
        for (const auto& [name, timing] : timings_) {
            const auto twin = timings_.find(twinName(name));
            if (twin == timings_.end() || twin->second.median <= 0) continue;
            const Timing& baseline = twin->second;
            const char* unit = timing.unit.c_str();
            std::printf("%-36s %9.3f %-2s %9.3f %-2s %9.3f %-2s %7.2f %6.1f%% %9.2f\n",
                        name.c_str(), timing.median, unit, baseline.median, unit,
                        timing.median - baseline.median, unit, timing.median / baseline.median,
                        100 * timing.deviation / timing.median,
                        timing.cpuMedian / baseline.cpuMedian);
        }
    }

private:
    // The name without the aggregate, so that a run and its median share it.
    static std::string nameOf(const Run& run) {
        benchmark::BenchmarkName name = run.run_name;
        name.repetitions.clear();
        return name.str();
    }

    // BM_X/200 is measured against BM_X_Baseline/200.
    static std::string twinName(const std::string& name) {
        const size_t slash = std::min(name.find('/'), name.size());
        return name.substr(0, slash) + kTwinSuffix + name.substr(slash);
    }

    std::map<std::string, Timing> timings_;
};

}  // namespace

int main(int argc, char** argv) {
    // The grid benchmarks need widgets, never a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
