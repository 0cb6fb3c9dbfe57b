// SPDX-License-Identifier: GPL-3.0-or-later
#include "Usage.hpp"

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

// Takes tavrix-calc from its arguments to its exit status. RunProgram picks the mode, then
// evaluates the given expressions or reads lines through EachLine. Each text is checked before the
// engine sees it, and the engine's events drive a human or a JSON report. Reports go to `out` and
// refusals to `err`. Runs that may write to `out` end in Finish(), which replaces their status
// when the output failed.
void ReportRefusal(std::ostream& err, std::string_view where, const InputRefusal& refusal) {
    err << kProgramName << ": " << where << DescribeRefusal(refusal) << '\n';
}

/// Writes the human report of one expression; true when it ended with an answer.
bool WriteHuman(std::string_view expression, solution::Emphasis emphasis, std::ostream& out) {
    HumanReport report(out, expression, product::kContactAddress, emphasis);
    // The ending read below is set by the report's finished() during this call, so the order
    // matters.
    engine::Calculate(expression, report);
    return report.ending() == engine::Ending::Answer;
}

void WriteJson(std::string_view expression, std::ostream& out) {
    JsonReport report(out, expression);
    engine::Calculate(expression, report);
}

int RunHumanArgument(const std::string& given, Reading reading, solution::Emphasis emphasis,
                     std::ostream& out, std::ostream& err) {
    const CheckedInput input = ReadInput(given, reading);
    if (input.refusal) {
        ReportRefusal(err, "", *input.refusal);
        return kExitBadUsage;
    }
    // The human status tells an answer from other endings; the JSON one does not, as each object
    // carries its own "ending".
    return WriteHuman(input.expression, emphasis, out) ? kExitAnswer : kExitOtherEnding;
}

/// Every argument is checked before any is evaluated, so a refused one leaves no output.
int RunJsonArguments(const std::vector<std::string>& given, Reading reading, std::ostream& out,
                     std::ostream& err) {
    bool refused = false;
    std::vector<std::string> expressions;
    expressions.reserve(given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        CheckedInput input = ReadInput(given[i], reading);
        if (input.refusal) {
            ReportRefusal(err, "пример " + std::to_string(i + 1) + ": ", *input.refusal);
            // The loop goes on after a refusal, so one run names every refused argument with its
            // number, counted from 1.
            refused = true;
        }
        expressions.push_back(std::move(input.expression));
    }
    if (refused) {
        return kExitBadUsage;
    }
    for (const std::string& expression : expressions) {
        WriteJson(expression, out);
        // Flushed after each object, so a failed write stops the remaining work. The status
        // returned below is then replaced by Finish(), which finds the stream still in its failed
        // state.
        if (!out.flush()) {
            break;
        }
    }
    return kExitAnswer;
}

// What happened anywhere in a stream. The flags are only ever set, so a later good line does not
// undo them, and the caller ranks them when it picks the exit status.
struct StreamOutcome {
    bool unreadable = false;
    bool refused = false;
    bool otherEnding = false;
};

CheckedInput CheckLine(const InputLine& line, Reading reading) {
    // A cut line is already known to be too long, so it always gets a refusal and its empty
    // expression is never evaluated. CheckLineStart needs the whole line's length for the message.
    if (line.cut) {
        return {{}, CheckLineStart(line.text, line.length, reading)};
    }
    return ReadInput(line.text, reading);
}

/// Evaluates every line of `in` with `evaluate` (true for an answer) and flushes after each,
/// so that a driver can feed a line and read its report back. A refused line is named on
/// `err` and skipped.
StreamOutcome EachLine(InputSource& in, Reading reading, std::ostream& out, std::ostream& err,
                       const std::function<bool(std::string_view)>& evaluate) {
    StreamOutcome outcome;
    LineReader reader(in);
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
        const CheckedInput input = CheckLine(line, reading);
        if (input.refusal) {
            ReportRefusal(err, "строка " + std::to_string(number) + ": ", *input.refusal);
            outcome.refused = true;
            // Nothing goes to `out` for a refused line, so a driver that pairs lines with reports
            // must also watch `err`.
            continue;
        }
        // `|=` does not short-circuit, so `evaluate` runs for every accepted line even once the
        // flag is set.
        outcome.otherEnding |= !evaluate(input.expression);
        if (!out.flush()) {
            break; // nobody reads the reports any more
        }
    }
    return outcome;
}

int RunHumanStream(InputSource& in, Reading reading, solution::Emphasis emphasis, std::ostream& out,
                   std::ostream& err) {
    const StreamOutcome outcome =
        EachLine(in, reading, out, err, [emphasis, &out](std::string_view expression) {
            const bool answer = WriteHuman(expression, emphasis, out);
            // An empty line closes each report, so that reports of successive lines can be told
            // apart.
            out.put('\n');
            return answer;
        });
    // The gravest outcome decides: unreadable input outranks a refused line, which outranks an
    // ending without an answer. One refused line and one failed check together give kExitBadUsage.
    if (outcome.unreadable) {
        return kExitToolFailure;
    }
    if (outcome.refused) {
        return kExitBadUsage;
    }
    return outcome.otherEnding ? kExitOtherEnding : kExitAnswer;
}

int RunJsonStream(InputSource& in, Reading reading, std::ostream& out, std::ostream& err) {
    const StreamOutcome outcome =
        EachLine(in, reading, out, err, [&out](std::string_view expression) {
            WriteJson(expression, out);
            // Always true, so `otherEnding` stays false and the endings do not affect the status
            // of a JSON stream.
            return true;
        });
    if (outcome.unreadable) {
        return kExitToolFailure;
    }
    return outcome.refused ? kExitBadUsage : kExitAnswer;
}

int Finish(int status, std::ostream& out, std::ostream& err) {
    // Buffered output may fail only when it is flushed, so the flush comes before the test. An
    // earlier failure is caught as well, because the stream keeps its error state.
    out.flush();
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

bool BoldWanted(ColorChoice color, const OutputTerminal& output) {
    switch (color) {
    case ColorChoice::Always:
        return true;
    case ColorChoice::Never:
        return false;
    case ColorChoice::Auto:
        break;
    }
    // An unset TERM arrives as an empty string, which is not "dumb", so a terminal without TERM
    // still gets bold.
    return output.isTerminal && output.term != "dumb" && output.noColor.empty();
}

int RunProgram(std::span<const std::string_view> args, InputSource& in, std::ostream& out,
               std::ostream& err, const OutputTerminal& output) {
    const ParsedOptions parsed = ParseOptions(args);
    // Bad usage returns before any input is read or anything is written to `out`.
    if (!parsed.error.empty()) {
        return BadUsage(parsed.error, err);
    }
    const Options& options = parsed.options;
    const Reading reading = options.raw ? Reading::Raw : Reading::AsPasted;
    switch (options.mode) {
    case Mode::Help:
        out << HelpText();
        return Finish(kExitAnswer, out, err);
    case Mode::Version:
        out << VersionText() << '\n';
        return Finish(kExitAnswer, out, err);
    case Mode::Json: {
        // Without expressions, JSON mode reads standard input even from a terminal; only human
        // mode refuses to wait there.
        const int status = options.expressions.empty()
                               ? RunJsonStream(in, reading, out, err)
                               : RunJsonArguments(options.expressions, reading, out, err);
        return Finish(status, out, err);
    }
    case Mode::Human:
        break;
    }
    const solution::Emphasis emphasis =
        BoldWanted(options.color, output) ? solution::Emphasis::Bold : solution::Emphasis::Plain;
    if (!options.expressions.empty()) {
        // Taking the first is enough: ParseOptions reports an error when human mode is given more
        // than one expression.
        return Finish(RunHumanArgument(options.expressions.front(), reading, emphasis, out, err),
                      out, err);
    }
    // Reading a terminal would wait, silently, for a person who only forgot the expression.
    if (in.isTerminal()) {
        return BadUsage("не задан пример", err);
    }
    return Finish(RunHumanStream(in, reading, emphasis, out, err), out, err);
}

} // namespace tavrix::cli
