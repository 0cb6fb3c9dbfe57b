#pragma once
// The engine's entry point: a calculation run on the text of an expression.
//
// The run checks the text, folds its signs, inserts the multiplications the user left out
// and reduces it one operation at a time. It touches no window: it returns a CalcRun that
// says how the run ended and which lines it made, or hands the lines to a LineSink as it
// makes them. A window applies the run (lists first, then the field and the answer line).
//
// Texts are UTF-8. The expression itself is ASCII, one byte per character, so positions and
// caret values count bytes of `fieldText`.

#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::engine {

struct CalcRun {
    Ending ending = Ending::Answer;
    /// The text the answer line shows when the run is over.
    std::string answerLine;
    /// Caret value (characters before the caret) for Ending::Check; 0 otherwise.
    int caret = 0;
    /// False only when a bracket check failed, so the lists keep the previous run's lines.
    bool listsEmptied = false;
    /// Lines appended to the action list, each with its leading blank.
    std::vector<std::string> actions;
    /// Lines appended to the remainder list, each with its leading blank.
    std::vector<std::string> remainders;
    /// WorkExpr when the run ended; for Ending::Answer, the answer written into the field.
    std::string workExpr;
};

/// Runs one calculation on the field's text and returns the whole run.
CalcRun Calculate(std::string_view fieldText);

/// Runs one calculation on the field's text, handing each line to `sink` as it is made.
/// The returned-run overload above is built on this one.
void Calculate(std::string_view fieldText, LineSink& sink);

/// The expression a remainder line holds, without its step label (a blank, the step number
/// and ")") and without blanks: " 1) 2+12" gives "2+12", and a root step's " 2)  4" gives
/// "4". A text that does not begin with a label is returned without its blanks.
std::string RemainderExpression(std::string_view remainderLine);

/// Text of the internal-error box, built around the contact address it names.
std::string InternalErrorText(std::string_view contactAddress);

} // namespace tavrix::engine
