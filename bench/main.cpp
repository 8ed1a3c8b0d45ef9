/*
 * Runs the benchmarks and then prints a table of marks. Each Mark defined at namespace scope adds
 * a goal before main starts, the reporter gathers times as runs end, and Finalize compares the two
 * by benchmark name.
 */
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "marks.h"

namespace vornask::bench {
namespace {

struct Goal {
    std::string benchmark;
    std::string yardstick;
    double atMost;
};

std::vector<Goal>& Goals() {
    // Made on first use, because marks in other source files may be constructed before the globals
    // of this one.
    static std::vector<Goal> goals;
    return goals;
}

/// Prints the usual table, and keeps the best time of each benchmark for the marks.
class MarkReporter : public benchmark::ConsoleReporter {
public:
    MarkReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregates such as means, and failed runs, give no time.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = run.cpu_accumulated_time * 1e6 / static_cast<double>(run.iterations);
            // Repetitions share a name: times of 12, 10 and 11 leave 10.
            double& best = microseconds_.try_emplace(run.benchmark_name(), time).first->second;
            best = std::min(best, time);
        }
    }

    void Finalize() override {
        std::printf("\n%-64s %10s %10s\n", "Mark", "Measured", "At most");
        for (const Goal& goal : Goals()) {
            const bool ratio = !goal.yardstick.empty();
            // Marks whose benchmarks did not run, as under a filter, are passed over.
            if (!microseconds_.contains(goal.benchmark) || (ratio && !microseconds_.contains(goal.yardstick))) continue;
            const double figure = microseconds_[goal.benchmark] / (ratio ? microseconds_[goal.yardstick] : 1);
            const std::string name = goal.benchmark + (ratio ? " : " + goal.yardstick : ", microseconds");
            // A missed mark is only printed; the exit code stays 0.
            std::printf("%-64s %10.3f %10g%s\n", name.c_str(), figure, goal.atMost,
                        figure > goal.atMost ? "  missed" : "");
        }
    }

private:
    std::map<std::string, double> microseconds_;
};

}  // namespace

Mark::Mark(std::string benchmark, std::string yardstick, double atMost) {
    Goals().push_back({std::move(benchmark), std::move(yardstick), atMost});
}

}  // namespace vornask::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    vornask::bench::MarkReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
