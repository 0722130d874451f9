#ifndef BENCH_RATIO_REPORT_HPP
#define BENCH_RATIO_REPORT_HPP

// Runs the registered benchmarks and prints, after the usual table, the ratio of the median
// real time of one benchmark to that of a baseline measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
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
            Samples& s = samples_[key];
            s.seconds.push_back(run.GetAdjustedRealTime());
            s.cpuSeconds.push_back(run.GetAdjustedCPUTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median over the repetitions, so that one repetition disturbed by other load on the
    // machine does not move the figure.
    double medianTime(const std::string& name) const { return median(name, &Samples::seconds); }
    // The CPU time per iteration in the benchmark's time unit (the process's CPU time when the
    // benchmark measures it).
    double medianCpuTime(const std::string& name) const { return median(name, &Samples::cpuSeconds); }

private:
    struct Samples {
        std::vector<double> seconds;
        std::vector<double> cpuSeconds;
    };
    double median(const std::string& name, std::vector<double> Samples::*field) const {
        auto it = samples_.find(name);
        if (it == samples_.end() || (it->second.*field).empty()) return 0.0;
        std::vector<double> values = it->second.*field;
        std::sort(values.begin(), values.end());
        const size_t middle = values.size() / 2;
        return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
    }
    std::map<std::string, Samples> samples_;
};

// The repetitions of all benchmarks alternate, so that a change in the machine's load falls on
// the measured benchmark and its baseline alike.
inline int runAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Ratio& r : ratios) {
        const double measured = reporter.medianTime(r.measured);
        const double baseline = reporter.medianTime(r.baseline);
        if (measured > 0.0 && baseline > 0.0)
            std::printf("RATIO %s: %.3f (%s / %s)\n", r.label.c_str(), measured / baseline, r.measured.c_str(),
                        r.baseline.c_str());
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace station::bench

#endif
