// Runs the benchmarks and, after the table, each benchmark's median against the median of
// its _Baseline twin with the goal it is held to, so that a ratio reads at a glance.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr const char* kTwinSuffix = "_Baseline";

// What a benchmark is held to: a writing command within 1.2 times its file I/O, a scan over
// many files within 1.3 times, the month change of 2,000 lines within 3 ms of its reload;
// work under a millisecond has no ratio goal, only "no slower than before".
struct Goal {
    enum Kind { ratio, difference, none } kind = none;
    double limit = 0;
};

Goal goalOf(const std::string& name) {
    const auto named = [&](std::initializer_list<const char*> prefixes) {
        for (const char* prefix : prefixes)
            if (name.rfind(prefix, 0) == 0) return true;
        return false;
    };
    if (named({"BM_RegisterEntry12", "BM_Transfer12", "BM_CarryForward120", "BM_Register480",
               "BM_Delete480", "BM_TakeBackTransfer12", "BM_RecordedTransfer12", "BM_Snapshot360",
               "BM_ReplaceAfterTheDaysSnapshot"}))
        return {Goal::ratio, 1.2};
    if (named({"BM_SearchByItem", "BM_RangeReport12", "BM_CategoryReport33x200", "BM_CheckBook120",
               "BM_CliSearchItem40Years", "BM_CliReportTenYears", "BM_ListThirtySnapshots",
               "BM_CliHistoryTwoYears", "BM_CliAnnualYear"}))
        return {Goal::ratio, 1.3};
    if (named({"BM_MonthChange/2000"})) return {Goal::difference, 3};
    return {};
}

std::string goalText(const Goal& goal, double ratio, double difference, const std::string& unit) {
    char text[64];
    switch (goal.kind) {
        case Goal::ratio:
            std::snprintf(text, sizeof text, "<= %.1fx %s", goal.limit,
                          ratio <= goal.limit ? "met" : "NOT MET");
            return text;
        case Goal::difference:
            std::snprintf(text, sizeof text, "<= +%.0f %s %s", goal.limit, unit.c_str(),
                          difference <= goal.limit ? "met" : "NOT MET");
            return text;
        case Goal::none:
            break;
    }
    return "no slower than before";
}

struct Timing {
    double median = 0;  // wall-clock time
    double cpuMedian = 0;
    double deviation = 0;  // of the wall-clock time over the repetitions
    std::string unit;
};

// The machine's load, which every figure is to be read with.
void printLoad(const char* when) {
    char load[64] = "unknown";
    if (std::FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(load, sizeof load, file)) std::snprintf(load, sizeof load, "unknown\n");
        std::fclose(file);
    }
    std::printf("load average %s: %s", when, load);
}

// Colours as the library's own reporter gives them, which a reporter of one's own does not
// get: as --benchmark_color says, else only on a terminal, so that a piped or saved table is
// plain text.
benchmark::ConsoleReporter::OutputOptions outputOptions(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_color=";
    bool color = isatty(fileno(stdout));
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.substr(0, kFlag.size()) != kFlag) continue;
        const std::string_view value = argument.substr(kFlag.size());
        if (value == "false" || value == "no" || value == "0")
            color = false;
        else if (value == "true" || value == "yes" || value == "1")
            color = true;
    }
    return color ? benchmark::ConsoleReporter::OO_ColorTabular
                 : benchmark::ConsoleReporter::OO_Tabular;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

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
        std::printf("\n%-36s %12s %12s %12s %7s %7s %9s  %s\n", "benchmark (median)", "time",
                    "baseline", "difference", "ratio", "spread", "cpu ratio", "goal");
        for (const auto& [name, timing] : timings_) {
            const auto twin = timings_.find(twinName(name));
            if (twin == timings_.end() || twin->second.median <= 0) continue;
            const Timing& baseline = twin->second;
            const char* unit = timing.unit.c_str();
            const double ratio = timing.median / baseline.median;
            const double difference = timing.median - baseline.median;
            std::printf("%-36s %9.3f %-2s %9.3f %-2s %9.3f %-2s %7.2f %6.1f%% %9.2f  %s\n",
                        name.c_str(), timing.median, unit, baseline.median, unit, difference, unit,
                        ratio, 100 * timing.deviation / timing.median,
                        timing.cpuMedian / baseline.cpuMedian,
                        goalText(goalOf(name), ratio, difference, timing.unit).c_str());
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
    const auto options = outputOptions(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(options);
    printLoad("before");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printLoad("after");
    benchmark::Shutdown();
    return 0;
}
