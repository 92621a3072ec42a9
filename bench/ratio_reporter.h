// A console reporter that keeps each benchmark's real time, so a program can
// print its ratios beside the table once every benchmark has run.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Real times by benchmark name, in each benchmark's own unit.
    using Times = std::map<std::string, double>;

    explicit RatioReporter(std::function<void(const Times &)> printRatios) : printRatios_(std::move(printRatios)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printRatios_(times_);
    }

private:
    std::function<void(const Times &)> printRatios_;
    Times times_;
};
