#include "Usage.hpp"

#include <istream>
#include <ostream>
#include <string>
#include <tavrix/cli/ExitStatus.hpp>
#include <tavrix/cli/HumanReport.hpp>
#include <tavrix/cli/InputCheck.hpp>
#include <tavrix/cli/JsonReport.hpp>
#include <tavrix/cli/Options.hpp>
#include <tavrix/cli/Program.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

void ReportRefusal(std::ostream& err, std::string_view where, const InputRefusal& refusal) {
    err << kProgramName << ": " << where << DescribeRefusal(refusal) << '\n';
}

int RunHuman(const std::string& expression, std::ostream& out, std::ostream& err) {
    if (const auto refusal = CheckInput(expression)) {
        ReportRefusal(err, "", *refusal);
        return kExitBadUsage;
    }
    const engine::CalcRun run = engine::Calculate(expression);
    out << HumanReport(expression, run, product::kContactAddress);
    return run.ending == engine::Ending::Answer ? kExitAnswer : kExitOtherEnding;
}

void PrintJson(const std::string& expression, std::ostream& out) {
    out << JsonReport(expression, engine::Calculate(expression)) << '\n';
}

/// Every argument is checked before any is evaluated, so a refused one leaves no output.
int RunJsonArguments(const std::vector<std::string>& expressions, std::ostream& out,
                     std::ostream& err) {
    bool refused = false;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (const auto refusal = CheckInput(expressions[i])) {
            ReportRefusal(err, "пример " + std::to_string(i + 1) + ": ", *refusal);
            refused = true;
        }
    }
    if (refused) {
        return kExitBadUsage;
    }
    for (const std::string& expression : expressions) {
        PrintJson(expression, out);
    }
    return kExitAnswer;
}

/// Lines are taken one at a time so that a driver can feed an expression and read its
/// object back; each object is flushed as soon as it is written.
int RunJsonStream(std::istream& in, std::ostream& out, std::ostream& err) {
    bool refused = false;
    std::string line;
    for (std::size_t number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (const auto refusal = CheckInput(line)) {
            ReportRefusal(err, "строка " + std::to_string(number) + ": ", *refusal);
            refused = true;
            continue;
        }
        PrintJson(line, out);
        if (!out.flush()) {
            break; // nobody reads the answers any more
        }
    }
    return refused ? kExitBadUsage : kExitAnswer;
}

int Finish(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (!out) {
        err << kProgramName << ": не удалось записать вывод\n";
        return kExitToolFailure;
    }
    return status;
}

} // namespace

int RunProgram(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
               std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        err << kProgramName << ": " << parsed.error << '\n' << UsageHint() << '\n';
        return kExitBadUsage;
    }
    const Options& options = parsed.options;
    switch (options.mode) {
    case Mode::Help:
        out << HelpText();
        return Finish(kExitAnswer, out, err);
    case Mode::Version:
        out << VersionText() << '\n';
        return Finish(kExitAnswer, out, err);
    case Mode::Json: {
        const int status = options.expressions.empty()
                               ? RunJsonStream(in, out, err)
                               : RunJsonArguments(options.expressions, out, err);
        return Finish(status, out, err);
    }
    case Mode::Human:
        break;
    }
    return Finish(RunHuman(options.expressions.front(), out, err), out, err);
}

} // namespace tavrix::cli
