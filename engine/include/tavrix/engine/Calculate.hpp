// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The engine's entry point: a calculation run on the text of an expression.
//
// The run drops the blanks, checks the text, folds its signs, inserts the multiplications
// left unwritten and reduces it one operation at a time. Each step makes an action line (the
// operation and its result) and a remainder line (the expression left after it). The run
// ends with an answer, a failed check, a message, or an internal error, and an answer line
// saying so. Nothing here knows how a caller shows any of it: Calculate either returns the
// whole run or hands each line to a LineSink as it is made.
//
// Texts are UTF-8. The expression itself is ASCII, one byte per character, so positions and
// caret values count bytes of `expression`.

#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::engine {

struct CalcRun {
    Ending ending = Ending::Answer;
    /// "Ответ: " and the answer, or the message that ended the run.
    std::string answerLine;
    /// Caret value (characters before the caret, in the text as given) for Ending::Check;
    /// 0 otherwise.
    int caret = 0;
    /// False only when a bracket check failed: a caller keeps the previous run's lines then.
    bool listsEmptied = false;
    /// The action lines, each with its leading blank (" 1) 3*4= 12").
    std::vector<std::string> actions;
    /// The remainder lines, each with its leading blank (" 1) 2+12").
    std::vector<std::string> remainders;
    /// What each step changed, in step order.
    std::vector<StepChange> changes;
    /// WorkExpr when the run ended; for Ending::Answer, the answer itself.
    std::string workExpr;
};

/// Runs one calculation and returns the whole run, collected through the LineSink overload.
CalcRun Calculate(std::string_view expression);

/// Runs one calculation, handing each line to `sink` as the step makes it.
void Calculate(std::string_view expression, LineSink& sink);

/// The expression a remainder line holds, without its step label (a blank, the step number
/// and ")") and without blanks: " 1) 2+12" gives "2+12", and a root step's " 2)  4" gives
/// "4". A text that does not begin with a label is returned without its blanks.
std::string RemainderExpression(std::string_view remainderLine);

/// Where a remainder line's expression starts: after its label " k) ", and after the blank a
/// root step's line has before its expression (" 1)  4+1" gives 5). A step's spans count
/// characters from there. A text without a label starts at 0.
std::size_t RemainderExpressionStart(std::string_view remainderLine);

/// Text of the internal-error message, built around the contact address it names.
std::string InternalErrorText(std::string_view contactAddress);

} // namespace tavrix::engine
