// SPDX-License-Identifier: MIT
// Copyright (c) 2026 the pics authors

// Each operation beside its baseline: a result of the same shape made the
// plainest way, one std::string of the right length per line, filled with one
// character, in a vector reserved to size (for width, a plain loop summing the
// line lengths). The baseline is a yardstick, not a lower bound: vcat, which
// copies its lines, often takes less time than it. At the end, a table
// gives, for each operation and number of lines, its time and peak memory as
// ratios to its baseline's, its time per line, and that time per line, and
// the baseline's, as ratios to theirs at 10,000 lines.
//
//   pics_bench [--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
//               --benchmark_min_time=0.1]

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "laws.h"
#include "pics.h"
#include "picture.h"
#include "test_allocator.h"

namespace {

struct Shape {
    const char* name;
    std::size_t max_length;
};

// Lines of 0 to 80 bytes, and lines short enough for the string's own buffer.
const Shape shapes[] = {{"0-80", 80}, {"0-12", 12}};
const std::int64_t sizes[] = {1000, 10000, 100000, 200000, 1000000};

// Built once, with a fixed seed, and kept for every benchmark that uses it.
const Picture& input(const Shape& shape, std::size_t lines, unsigned seed)
{
    static std::map<std::tuple<std::size_t, std::size_t, unsigned>, Picture> cache;
    Picture& ret = cache[std::make_tuple(shape.max_length, lines, seed)];
    if (ret.empty()) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<std::size_t> length(0, shape.max_length);
        std::uniform_int_distribution<int> letter('!', '~');
        ret.reserve(lines);
        for (std::size_t k = 0; k < lines; ++k) {
            std::string line(length(random), ' ');
            for (char& c : line) {
                c = static_cast<char>(letter(random));
            }
            ret.push_back(std::move(line));
        }
    }
    return ret;
}

std::int64_t bytes_of(const Picture& v)
{
    std::int64_t n = 0;
    for (const std::string& line : v) {
        n += static_cast<std::int64_t>(line.size());
    }
    return n;
}

struct Operation {
    const char* name;
    Picture (*run)(const Picture& a, const Picture& b);
    std::string (*laws)(const Picture& a, const Picture& b);
};

const Operation operations[] = {
    {"frame", [](const Picture& a, const Picture&) { return pics::frame(a); },
     [](const Picture& a, const Picture&) { return frame_laws(a); }},
    {"vcat", pics::vcat, vcat_laws},
    {"hcat", pics::hcat, hcat_laws},
};

void record(benchmark::State& state, std::int64_t bytes, long long peak)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
    state.SetComplexityN(state.range(0));
    state.counters["peak_bytes"] = static_cast<double>(peak);
}

// Times `make`, after one untimed call that gives the bytes of its result and
// the peak memory of making it: the bytes asked for, which the test
// allocator counts itself, whatever state the heap is in.
template <typename Make>
void time_picture(benchmark::State& state, const Make& make)
{
    test_allocator::reset();
    const std::int64_t bytes = bytes_of(make());
    const long long peak = test_allocator::peak_bytes();
    for (auto _ : state) {
        Picture ret = make();
        benchmark::DoNotOptimize(ret);
    }
    record(state, bytes, peak);
}

void run_operation(benchmark::State& state, const Operation& op, const Shape& shape)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    const Picture& a = input(shape, lines, 1);
    const Picture& b = input(shape, lines, 2);
    const std::string broken = op.laws(a, b);
    if (!broken.empty()) {
        state.SkipWithError(broken.c_str());
        return;
    }
    time_picture(state, [&] { return op.run(a, b); });
}

void run_baseline(benchmark::State& state, const Operation& op, const Shape& shape)
{
    const auto lines = static_cast<std::size_t>(state.range(0));
    std::vector<std::size_t> lengths;
    for (const std::string& line : op.run(input(shape, lines, 1), input(shape, lines, 2))) {
        lengths.push_back(line.size());
    }
    time_picture(state, [&lengths] {
        Picture ret;
        ret.reserve(lengths.size());
        for (const std::size_t n : lengths) {
            ret.emplace_back(n, '*');
        }
        return ret;
    });
}

void run_width(benchmark::State& state, const Shape& shape)
{
    const Picture& v = input(shape, static_cast<std::size_t>(state.range(0)), 1);
    for (auto _ : state) {
        std::string::size_type maxlen = pics::width(v);
        benchmark::DoNotOptimize(maxlen);
    }
    record(state, bytes_of(v), 0);
}

void run_width_baseline(benchmark::State& state, const Shape& shape)
{
    const Picture& v = input(shape, static_cast<std::size_t>(state.range(0)), 1);
    for (auto _ : state) {
        std::string::size_type total = 0;
        for (const std::string& line : v) {
            total += line.size();
        }
        benchmark::DoNotOptimize(total);
    }
    record(state, bytes_of(v), 0);
}

// Prints as usual, then the ratios, from the median of the repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Plain text, also on a terminal: the table is meant to be copied.
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                Measure& m = measures_[run.benchmark_name()];
                m.times.push_back(run.GetAdjustedCPUTime() * 1e9 /
                                  benchmark::GetTimeUnitMultiplier(run.time_unit));
                const auto peak = run.counters.find("peak_bytes");
                m.peak = peak != run.counters.end() ? peak->second.value : 0;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-6s %-5s %8s %11s %11s %12s %10s %17s\n", "op", "bytes", "lines",
                    "time/base", "peak/base", "ns per line", "vs 10,000", "base vs 10,000");
        const char* names[] = {"width", "frame", "vcat", "hcat"};
        for (const Shape& shape : shapes) {
            for (const char* op : names) {
                const std::string family = std::string(op) + "/" + shape.name + "/";
                const std::string baseline = std::string(op) + "_baseline/" + shape.name + "/";
                const double per_line_10k = time_of(family + "10000") / 10000;
                for (const std::int64_t n : sizes) {
                    const std::string size = std::to_string(n);
                    const double time = time_of(family + size);
                    const auto lines = static_cast<double>(n);
                    if (time <= 0 || time_of(baseline + size) <= 0) {
                        continue;
                    }
                    std::printf("%-6s %-5s %8s %11.3f %11.3f %12.2f", op, shape.name, size.c_str(),
                                time / time_of(baseline + size),
                                peak_of(family + size) / peak_of(baseline + size), time / lines);
                    const double baseline_per_line_10k = time_of(baseline + "10000") / 10000;
                    if (per_line_10k > 0 && baseline_per_line_10k > 0) {
                        std::printf(" %10.3f %17.3f", time / lines / per_line_10k,
                                    time_of(baseline + size) / lines / baseline_per_line_10k);
                    }
                    std::printf("\n");
                }
            }
        }
    }

private:
    struct Measure {
        std::vector<double> times;
        double peak = 0;
    };

    // The median CPU time in nanoseconds of a benchmark's repetitions, 0 if it did not run.
    [[nodiscard]] double time_of(const std::string& name) const
    {
        const auto found = measures_.find(name);
        if (found == measures_.end()) {
            return 0;
        }
        std::vector<double> times = found->second.times;
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }

    // Peak bytes, 1 where nothing is allocated so that the ratio stays 1.
    [[nodiscard]] double peak_of(const std::string& name) const
    {
        const auto found = measures_.find(name);
        return found == measures_.end() || found->second.peak <= 0 ? 1 : found->second.peak;
    }

    std::map<std::string, Measure> measures_;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto sized = [](benchmark::internal::Benchmark* b) {
        for (const std::int64_t n : sizes) {
            b->Arg(n);
        }
        b->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
    };
    for (const Shape& shape : shapes) {
        const std::string suffix = std::string("/") + shape.name;
        sized(benchmark::RegisterBenchmark(
            ("width" + suffix).c_str(),
            [&shape](benchmark::State& state) { run_width(state, shape); }));
        sized(benchmark::RegisterBenchmark(
            ("width_baseline" + suffix).c_str(),
            [&shape](benchmark::State& state) { run_width_baseline(state, shape); }));
        for (const Operation& op : operations) {
            sized(benchmark::RegisterBenchmark(
                (op.name + suffix).c_str(),
                [&op, &shape](benchmark::State& state) { run_operation(state, op, shape); }));
            sized(benchmark::RegisterBenchmark(
                (op.name + std::string("_baseline") + suffix).c_str(),
                [&op, &shape](benchmark::State& state) { run_baseline(state, op, shape); }));
        }
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
