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
    double median = 0;
    double spread = 0;  // standard deviation over the median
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
            if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                timing.median = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "median")
                timing.median = run.GetAdjustedRealTime();
            else if (run.aggregate_name == "stddev")
                deviations_[nameOf(run)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-36s %12s %12s %12s %7s %7s\n", "benchmark (median)", "time", "baseline",
                    "difference", "ratio", "spread");
        for (const auto& [name, timing] : timings_) {
            const auto twin = timings_.find(twinName(name));
            if (twin == timings_.end() || twin->second.median <= 0) continue;
            const double baseline = twin->second.median;
            std::printf("%-36s %9.3f %-2s %9.3f %-2s %9.3f %-2s %7.2f %6.1f%%\n", name.c_str(),
                        timing.median, timing.unit.c_str(), baseline, twin->second.unit.c_str(),
                        timing.median - baseline, timing.unit.c_str(), timing.median / baseline,
                        100 * spreadOf(name));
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

    double spreadOf(const std::string& name) const {
        const auto deviation = deviations_.find(name);
        const double median = timings_.at(name).median;
        return deviation == deviations_.end() || median <= 0 ? 0 : deviation->second / median;
    }

    std::map<std::string, Timing> timings_;
    std::map<std::string, double> deviations_;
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
