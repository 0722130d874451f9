#ifndef BENCH_RATIO_REPORT_HPP
#define BENCH_RATIO_REPORT_HPP

// Runs the registered benchmarks and prints, after the usual table, the ratio of the mean
// real time of one benchmark to that of a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace station::bench {

struct Ratio {
    std::string label;
    std::string measured;  // benchmark name
    std::string baseline;  // benchmark name
};

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0) continue;
            // Keyed by the name and the arguments ("Name/50/100"), so that one benchmark with
            // several argument sets gives one sample each.
            std::string key = run.run_name.function_name;
            if (!run.run_name.args.empty()) key += "/" + run.run_name.args;
            Sample& s = samples_[key];
            s.seconds += run.GetAdjustedRealTime();
            s.cpuSeconds += run.GetAdjustedCPUTime();
            s.count += 1;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double meanTime(const std::string& name) const { return mean(name, &Sample::seconds); }
    // The CPU time per iteration in the benchmark's time unit (the process's CPU time when the
    // benchmark measures it).
    double meanCpuTime(const std::string& name) const { return mean(name, &Sample::cpuSeconds); }

private:
    struct Sample {
        double seconds = 0.0;
        double cpuSeconds = 0.0;
        int count = 0;
    };
    double mean(const std::string& name, double Sample::*field) const {
        auto it = samples_.find(name);
        return it == samples_.end() || it->second.count == 0 ? 0.0 : it->second.*field / it->second.count;
    }
    std::map<std::string, Sample> samples_;
};

inline int runAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        const double measured = reporter.meanTime(r.measured);
        const double baseline = reporter.meanTime(r.baseline);
        if (measured > 0.0 && baseline > 0.0)
            std::printf("RATIO %s: %.3f (%s / %s)\n", r.label.c_str(), measured / baseline, r.measured.c_str(),
                        r.baseline.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace station::bench

#endif
