// SPDX-License-Identifier: GPL-3.0-or-later
// One calculation run per iteration over expressions of growing length. Besides the time,
// each benchmark reports:
//   heap_peak  the most heap one run held at once, in bytes (see HeapMeter.hpp);
//   peak_rss   the process's resident-set high-water mark (getrusage ru_maxrss), in bytes. It
//              only grows, so it covers every benchmark run before; run one size alone with
//              --benchmark_filter to read that size's own figure;
//   lines      the bytes of the action and remainder lines the run produced;
//   steps      the steps the run took; chars, the expression's length.

#include "Expressions.hpp"
#include "HeapMeter.hpp"

#include <benchmark/benchmark.h>
#include <string>
#include <sys/resource.h>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::bench {
namespace {

double PeakRssBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0; // ru_maxrss counts KiB
}

benchmark::Counter Bytes(double bytes) {
    return benchmark::Counter(bytes, benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
}

std::size_t LineBytes(const engine::CalcRun& run) {
    std::size_t bytes = 0;
    for (const auto& line : run.actions) {
        bytes += line.size();
    }
    for (const auto& line : run.remainders) {
        bytes += line.size();
    }
    return bytes;
}

void RunFamily(benchmark::State& state, BenchExpression (*family)(std::size_t)) {
    const BenchExpression expression = family(static_cast<std::size_t>(state.range(0)));
    std::size_t heapPeak = 0;
    engine::CalcRun run;
    for (auto _ : state) {
        ResetHeapPeak();
        const std::size_t before = HeapInUse();
        run = engine::Calculate(expression.text);
        heapPeak = HeapPeak() - before;
        benchmark::DoNotOptimize(run);
        state.PauseTiming();
        run = {}; // freeing the lists is the window's business, not the run's
        state.ResumeTiming();
    }
    run = engine::Calculate(expression.text);
    if (run.answerLine != expression.answerLine) {
        const std::string got = run.answerLine.substr(0, 80);
        state.SkipWithError(
            ("expected \"" + expression.answerLine + "\", got \"" + got + "\"").c_str());
        return;
    }
    state.counters["chars"] = static_cast<double>(expression.text.size());
    state.counters["steps"] = static_cast<double>(run.actions.size());
    state.counters["lines"] = Bytes(static_cast<double>(LineBytes(run)));
    state.counters["heap_peak"] = Bytes(static_cast<double>(heapPeak));
    state.counters["peak_rss"] = Bytes(PeakRssBytes());
}

void LongSumRun(benchmark::State& state) {
    RunFamily(state, LongSum);
}
void LongProductRun(benchmark::State& state) {
    RunFamily(state, LongProduct);
}
void DeepBracketsRun(benchmark::State& state) {
    RunFamily(state, DeepBrackets);
}
void MixedPrecedenceRun(benchmark::State& state) {
    RunFamily(state, MixedPrecedence);
}
void OneThirdsRun(benchmark::State& state) {
    RunFamily(state, OneThirds);
}

// Lengths 64, 512, 4096 and the field's limit, 32767.
void FieldLengths(benchmark::internal::Benchmark* b) {
    b->RangeMultiplier(8)->Range(64, 32767)->Unit(benchmark::kMillisecond);
}

BENCHMARK(LongSumRun)->Apply(FieldLengths);
BENCHMARK(LongProductRun)->Apply(FieldLengths);
BENCHMARK(DeepBracketsRun)->Apply(FieldLengths);
BENCHMARK(MixedPrecedenceRun)->Apply(FieldLengths);
BENCHMARK(OneThirdsRun)->Apply(FieldLengths);

} // namespace
} // namespace tavrix::bench

BENCHMARK_MAIN();
