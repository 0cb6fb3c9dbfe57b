// SPDX-License-Identifier: GPL-3.0-or-later
// tavrix-calc against cat, on the expression families at the field's limit: in human mode
// (the solution as text, the default) and with --json.
//
// Each run writes its output to a file in a tmpfs folder (/dev/shm), so that no disk shapes
// the figures; the floor is cat copying that file to a second file in the same folder. Each
// benchmark iteration is one warm-up run of each, then five runs of each in turn; it reports
//   ratio    the median tavrix-calc time over the median cat time (goal: within 2);
//   peak_mb  the most memory any tavrix-calc run held (the child's ru_maxrss; goal: < 24);
//   calc_ms, cat_ms  the two medians; out_mb, the size of the output.
// The time of the row is the median tavrix-calc time.

#include "Expressions.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace tavrix::bench {
namespace {

constexpr int kTimedRuns = 5;

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
    bool succeeded = false;
};

/// Runs `argv` with standard input from /dev/null and standard output into a new file
/// `outputPath`, and waits for it. The time runs from the spawn to the end of the wait.
ChildRun Run(const std::vector<std::string>& argv, const std::filesystem::path& outputPath) {
    std::filesystem::remove(outputPath); // a fresh file: no truncation inside the timing
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return run;
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    run.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The last bytes of a file, where the object's closing keys stand.
std::string Tail(const std::filesystem::path& path, std::size_t bytes) {
    std::ifstream file(path, std::ios::binary);
    file.seekg(0, std::ios::end);
    const auto size = static_cast<std::size_t>(file.tellg());
    const std::size_t start = size > bytes ? size - bytes : 0;
    file.seekg(static_cast<std::streamoff>(start));
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

/// A folder of its own in /dev/shm, removed with everything in it.
class TmpfsFolder {
public:
    TmpfsFolder() {
        std::string pattern = "/dev/shm/tavrix-cli-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~TmpfsFolder() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path_, ignored);
        }
    }
    TmpfsFolder(const TmpfsFolder&) = delete;
    TmpfsFolder& operator=(const TmpfsFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// 1/3+1/3+...: every division lengthens the text ("1/3" becomes "0,3333333"), so the text
/// peaks at about two and a half times its length before the additions shorten it. With k
/// terms the run takes k divisions and k - 1 additions; its answer is what single-precision
/// sums of 0,3333333 come to, so the check is the number of steps.
struct StepCountExpression {
    std::string text;
    std::size_t steps = 0;
};

StepCountExpression OneThirdSum(std::size_t maxLength) {
    const std::size_t terms = (maxLength + 1) / 4; // "1/3" and a "+": 4k - 1 characters
    StepCountExpression expression;
    for (std::size_t i = 0; i < terms; ++i) {
        expression.text += i == 0 ? "1/3" : "+1/3";
    }
    expression.steps = 2 * terms - 1;
    return expression;
}

/// How a run is asked for, and what its output's end must hold for it to count: for --json,
/// the object's ending and either the answer line or, for the 1/3 sum, the label of the last
/// action; in human mode, the answer line or the label of the last remainder.
struct FinishedRun {
    std::string text;
    std::string tailMark;
    bool json = true;
};

void CliAgainstCat(benchmark::State& state, const FinishedRun& run) {
    const TmpfsFolder folder;
    if (folder.path().empty()) {
        state.SkipWithError("no folder could be made in /dev/shm");
        return;
    }
    const std::filesystem::path calcOutput = folder.path() / "calc.out";
    const std::filesystem::path catOutput = folder.path() / "cat.out";
    const std::vector<std::string> calc =
        run.json ? std::vector<std::string>{TAVRIX_CALC_PROGRAM, "--json", run.text}
                 : std::vector<std::string>{TAVRIX_CALC_PROGRAM, run.text};
    const std::vector<std::string> cat = {"cat", calcOutput.string()};

    for (auto _ : state) {
        // The warm-up loads both programs and the page cache, and makes the file cat copies.
        if (!Run(calc, calcOutput).succeeded || !Run(cat, catOutput).succeeded) {
            state.SkipWithError("tavrix-calc or cat failed");
            return;
        }
        std::vector<double> calcSeconds;
        std::vector<double> catSeconds;
        calcSeconds.reserve(kTimedRuns);
        catSeconds.reserve(kTimedRuns);
        double peakMegabytes = 0;
        for (int i = 0; i < kTimedRuns; ++i) {
            const ChildRun calcRun = Run(calc, calcOutput);
            const ChildRun catRun = Run(cat, catOutput);
            if (!calcRun.succeeded || !catRun.succeeded) {
                state.SkipWithError("tavrix-calc or cat failed");
                return;
            }
            calcSeconds.push_back(calcRun.seconds);
            catSeconds.push_back(catRun.seconds);
            peakMegabytes = std::max(peakMegabytes, calcRun.peakMegabytes);
        }
        const double calcMedian = Median(calcSeconds);
        const double catMedian = Median(catSeconds);
        state.SetIterationTime(calcMedian);
        state.counters["ratio"] = calcMedian / catMedian;
        state.counters["peak_mb"] = peakMegabytes;
        state.counters["calc_ms"] = calcMedian * 1000;
        state.counters["cat_ms"] = catMedian * 1000;
    }
    // Room for the last key, "changes", which holds some 50 bytes a step.
    const std::string tail = Tail(calcOutput, std::size_t{4} << 20U);
    if (tail.find(run.tailMark) == std::string::npos) {
        state.SkipWithError(("the output does not end with " + run.tailMark).c_str());
        return;
    }
    state.counters["out_mb"] =
        static_cast<double>(std::filesystem::file_size(calcOutput)) / (1024.0 * 1024.0);
}

std::size_t Length(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

FinishedRun Answered(const BenchExpression& expression) {
    return {expression.text, R"("ending":"answer","answer_line":")" + expression.answerLine +
                                 R"(","caret":null,"changes":[)"};
}

FinishedRun AnsweredInText(const BenchExpression& expression) {
    return {expression.text, "\n" + expression.answerLine + "\n", false};
}

void LongSumCli(benchmark::State& state) {
    CliAgainstCat(state, Answered(LongSum(Length(state))));
}
void LongProductCli(benchmark::State& state) {
    CliAgainstCat(state, Answered(LongProduct(Length(state))));
}
void DeepBracketsCli(benchmark::State& state) {
    CliAgainstCat(state, Answered(DeepBrackets(Length(state))));
}
void MixedPrecedenceCli(benchmark::State& state) {
    CliAgainstCat(state, Answered(MixedPrecedence(Length(state))));
}
void OneThirdSumCli(benchmark::State& state) {
    const StepCountExpression expression = OneThirdSum(Length(state));
    const std::string lastAction = "\" " + std::to_string(expression.steps) + ") ";
    CliAgainstCat(state, {expression.text, lastAction});
}

void LongSumHuman(benchmark::State& state) {
    CliAgainstCat(state, AnsweredInText(LongSum(Length(state))));
}
void LongProductHuman(benchmark::State& state) {
    CliAgainstCat(state, AnsweredInText(LongProduct(Length(state))));
}
void DeepBracketsHuman(benchmark::State& state) {
    CliAgainstCat(state, AnsweredInText(DeepBrackets(Length(state))));
}
void MixedPrecedenceHuman(benchmark::State& state) {
    CliAgainstCat(state, AnsweredInText(MixedPrecedence(Length(state))));
}
void OneThirdSumHuman(benchmark::State& state) {
    const StepCountExpression expression = OneThirdSum(Length(state));
    const std::string lastRemainder = "\n " + std::to_string(expression.steps) + ") ";
    CliAgainstCat(state, {expression.text, lastRemainder, false});
}

// The field's limit, where the goals stand, and a short length for a quick check that the
// benchmark still runs.
void Lengths(benchmark::internal::Benchmark* b) {
    b->Arg(512)->Arg(32767)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(LongSumCli)->Apply(Lengths);
BENCHMARK(LongProductCli)->Apply(Lengths);
BENCHMARK(DeepBracketsCli)->Apply(Lengths);
BENCHMARK(MixedPrecedenceCli)->Apply(Lengths);
BENCHMARK(OneThirdSumCli)->Apply(Lengths);
BENCHMARK(LongSumHuman)->Apply(Lengths);
BENCHMARK(LongProductHuman)->Apply(Lengths);
BENCHMARK(DeepBracketsHuman)->Apply(Lengths);
BENCHMARK(MixedPrecedenceHuman)->Apply(Lengths);
BENCHMARK(OneThirdSumHuman)->Apply(Lengths);

} // namespace
} // namespace tavrix::bench

BENCHMARK_MAIN();
