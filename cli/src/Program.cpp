// SPDX-License-Identifier: GPL-3.0-or-later
#include "Usage.hpp"

#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <tavrix/cli/ExitStatus.hpp>
#include <tavrix/cli/HumanReport.hpp>
#include <tavrix/cli/InputCheck.hpp>
#include <tavrix/cli/JsonReport.hpp>
#include <tavrix/cli/LineReader.hpp>
#include <tavrix/cli/Options.hpp>
#include <tavrix/cli/Program.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/product/ProductInfo.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

// The text in where brings its own closing colon and blank, and is empty for a single argument.
void ReportRefusal(std::ostream& err, std::string_view where, const InputRefusal& refusal) {
    err << kProgramName << ": " << where << DescribeRefusal(refusal) << '\n';
}

/// Writes the human report of one expression; true when it ended with an answer.
bool WriteHuman(std::string_view expression, std::ostream& out) {
    HumanReport report(out, expression, product::kContactAddress);
    engine::Calculate(expression, report);
    return report.ending() == engine::Ending::Answer;
}

// The ending is not handed back: in JSON mode a run that ends in a message or a failed check still
// leads to kExitAnswer.
void WriteJson(std::string_view expression, std::ostream& out) {
    JsonReport report(out, expression);
    engine::Calculate(expression, report);
}

int RunHumanArgument(const std::string& expression, std::ostream& out, std::ostream& err) {
    if (const auto refusal = CheckInput(expression)) {
        ReportRefusal(err, "", *refusal);
        return kExitBadUsage;
    }
    return WriteHuman(expression, out) ? kExitAnswer : kExitOtherEnding;
}

/// Every argument is checked before any is evaluated, so a refused one leaves no output.
int RunJsonArguments(const std::vector<std::string>& expressions, std::ostream& out,
                     std::ostream& err) {
    bool refused = false;
    // The loop goes on after a refusal so that one run names every bad argument, numbered from 1.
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
        WriteJson(expression, out);
        if (!out.flush()) {
            // The failed stream stays failed, so Finish turns the status returned below into
            // kExitToolFailure.
            break;
        }
    }
    return kExitAnswer;
}

// Flags over the whole stream: once set by one line they stay set, and the callers rank them into
// a single exit status.
struct StreamOutcome {
    bool unreadable = false;
    bool refused = false;
    bool otherEnding = false;
};

std::optional<InputRefusal> CheckLine(const InputLine& line) {
    if (line.cut) {
        // A cut line's text holds just its first kFieldMaxLength + 1 characters, so the full
        // length has to be passed beside it.
        return CheckLineStart(line.text, line.length);
    }
    return CheckInput(line.text);
}

std::string ReadErrorText(int error) {
    // The one failure a user causes by mistake, `tavrix-calc < folder`, in their language.
    return error == EISDIR ? "это папка" : std::strerror(error);
}

/// Evaluates every line of `in` with `evaluate` (true for an answer) and flushes after each,
/// so that a driver can feed a line and read its report back. A refused line is named on
/// `err` and skipped.
StreamOutcome EachLine(InputSource& in, std::ostream& out, std::ostream& err,
                       const std::function<bool(std::string_view)>& evaluate) {
    StreamOutcome outcome;
    LineReader reader(in);
    // The number advances on refused lines too, so messages match the line numbers of the input.
    for (std::size_t number = 1;; ++number) {
        const InputLine line = reader.next();
        if (line.status == InputLine::Status::End) {
            break;
        }
        if (line.status == InputLine::Status::Error) {
            err << kProgramName
                << ": не удалось прочитать стандартный ввод: " << ReadErrorText(line.error) << '\n';
            outcome.unreadable = true;
            break;
        }
        // The check comes before evaluate, so a refused line puts nothing on out, and reading goes
        // on with the next line.
        if (const auto refusal = CheckLine(line)) {
            ReportRefusal(err, "строка " + std::to_string(number) + ": ", *refusal);
            outcome.refused = true;
            continue;
        }
        // The right side of |= is evaluated whatever the flag holds, so evaluate still runs after
        // an earlier line has ended without an answer. With a short-circuiting || it would be
        // skipped.
        outcome.otherEnding |= !evaluate(line.text);
        if (!out.flush()) {
            break; // nobody reads the reports any more
        }
    }
    return outcome;
}

int RunHumanStream(InputSource& in, std::ostream& out, std::ostream& err) {
    const StreamOutcome outcome = EachLine(in, out, err, [&out](std::string_view expression) {
        const bool answer = WriteHuman(expression, out);
        // Written before EachLine flushes, so this line end reaches the reader together with the
        // report.
        out.put('\n');
        return answer;
    });
    // The worst outcome decides: input with one answer, one refused line and one division by zero
    // gives kExitBadUsage, and a read failure outranks them all.
    if (outcome.unreadable) {
        return kExitToolFailure;
    }
    if (outcome.refused) {
        return kExitBadUsage;
    }
    return outcome.otherEnding ? kExitOtherEnding : kExitAnswer;
}

int RunJsonStream(InputSource& in, std::ostream& out, std::ostream& err) {
    const StreamOutcome outcome = EachLine(in, out, err, [&out](std::string_view expression) {
        WriteJson(expression, out);
        // Returning true for every line keeps otherEnding unset, so the ending has no say in the
        // status here.
        return true;
    });
    if (outcome.unreadable) {
        return kExitToolFailure;
    }
    return outcome.refused ? kExitBadUsage : kExitAnswer;
}

int Finish(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    // The state test also catches a write that failed earlier, since stream errors stick. Such a
    // failure replaces whatever status came in, even kExitBadUsage.
    if (!out) {
        err << kProgramName << ": не удалось записать вывод\n";
        return kExitToolFailure;
    }
    return status;
}

int BadUsage(std::string_view reason, std::ostream& err) {
    err << kProgramName << ": " << reason << '\n' << UsageHint() << '\n';
    return kExitBadUsage;
}

} // namespace

int RunProgram(std::span<const std::string_view> args, InputSource& in, std::ostream& out,
               std::ostream& err) {
    const ParsedOptions parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        return BadUsage(parsed.error, err);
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
        // With no expression, JSON mode reads standard input at once, a terminal included, because
        // the isTerminal test further down is reached in human mode only.
        const int status = options.expressions.empty()
                               ? RunJsonStream(in, out, err)
                               : RunJsonArguments(options.expressions, out, err);
        return Finish(status, out, err);
    }
    case Mode::Human:
        break;
    }
    if (!options.expressions.empty()) {
        // In human mode ParseOptions refuses more than one expression, so taking front() leaves
        // none unread.
        return Finish(RunHumanArgument(options.expressions.front(), out, err), out, err);
    }
    // Reading a terminal would wait, silently, for a person who only forgot the expression.
    if (in.isTerminal()) {
        return BadUsage("не задан пример", err);
    }
    return Finish(RunHumanStream(in, out, err), out, err);
}

} // namespace tavrix::cli
