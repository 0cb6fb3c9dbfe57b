// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against the least a caller of it must pay: taking a copy of every line.
//
// For each family at the field's limit, one iteration times two things in turn:
//   floor   a loop that appends a copy of each of the run's lines, made beforehand, to a
//           std::vector<std::string> reserved in advance;
//   engine  Calculate through a LineSink whose calls do the same with the lines it gets.
// Both run once untimed before the first iteration. The iteration's time is the engine's;
// the counters give the floor's time and the ratio engine / floor over all iterations, so
// that both come from the same minutes of the same machine.

#include "Expressions.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::bench {
namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string>;

/// The caller the engine is timed with: it keeps a copy of every line, as the floor does.
class CopyingSink final : public engine::LineSink {
public:
    explicit CopyingSink(Lines& lines) : lines_(lines) {}

    void listsEmptied() override {}
    void action(std::string_view line) override { lines_.emplace_back(line); }
    void remainder(std::string_view line) override { lines_.emplace_back(line); }
    void finished(const engine::RunEnd& end) override { answerLine = end.answerLine; }

    std::string answerLine;

private:
    Lines& lines_;
};

/// The run's lines in the order the sink gets them, made once, before anything is timed.
Lines RunLines(const std::string& text) {
    const engine::CalcRun run = engine::Calculate(text);
    Lines lines;
    lines.reserve(run.actions.size() * 2);
    for (std::size_t i = 0; i < run.actions.size(); ++i) {
        lines.push_back(run.actions[i]);
        lines.push_back(run.remainders[i]);
    }
    return lines;
}

double Floor(const Lines& made, Lines& out) {
    out.clear();
    out.reserve(made.size());
    const auto start = Clock::now();
    for (const std::string& line : made) {
        out.emplace_back(line);
    }
    benchmark::DoNotOptimize(out.data());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Engine(const std::string& text, std::size_t lineCount, Lines& out, std::string& answer) {
    out.clear();
    out.reserve(lineCount);
    CopyingSink sink(out);
    const auto start = Clock::now();
    engine::Calculate(text, sink);
    benchmark::DoNotOptimize(out.data());
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    answer = sink.answerLine;
    return seconds;
}

void AgainstFloor(benchmark::State& state, BenchExpression (*family)(std::size_t)) {
    const BenchExpression expression = family(32767);
    const Lines made = RunLines(expression.text);
    Lines out;
    std::string answer;
    Floor(made, out); // warm-up: the heap has grown to hold a run's lines once
    Engine(expression.text, made.size(), out, answer);
    if (answer != expression.answerLine || out != made) {
        state.SkipWithError(("the run ended with \"" + answer.substr(0, 80) + "\"").c_str());
        return;
    }
    double floorSeconds = 0;
    double engineSeconds = 0;
    for (auto _ : state) {
        floorSeconds += Floor(made, out);
        const double seconds = Engine(expression.text, made.size(), out, answer);
        engineSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["floor_ms"] = floorSeconds / iterations * 1000.0;
    state.counters["ratio"] = engineSeconds / floorSeconds;
    state.counters["lines"] = static_cast<double>(made.size());
}

void SumAgainstFloor(benchmark::State& state) {
    AgainstFloor(state, LongSum);
}
void ProductAgainstFloor(benchmark::State& state) {
    AgainstFloor(state, LongProduct);
}
void DeepBracketsAgainstFloor(benchmark::State& state) {
    AgainstFloor(state, DeepBrackets);
}
void MixedPrecedenceAgainstFloor(benchmark::State& state) {
    AgainstFloor(state, MixedPrecedence);
}
void OneThirdsAgainstFloor(benchmark::State& state) {
    AgainstFloor(state, OneThirds);
}

void Timing(benchmark::internal::Benchmark* b) {
    b->UseManualTime()->MinTime(2.0)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SumAgainstFloor)->Apply(Timing);
BENCHMARK(ProductAgainstFloor)->Apply(Timing);
BENCHMARK(DeepBracketsAgainstFloor)->Apply(Timing);
BENCHMARK(MixedPrecedenceAgainstFloor)->Apply(Timing);
BENCHMARK(OneThirdsAgainstFloor)->Apply(Timing);

} // namespace
} // namespace tavrix::bench
