#pragma once
// The engine's one entry point: a calculation run on the text of the expression field.
//
// The run checks the text, folds its signs, inserts the multiplications the user left out
// and reduces it one operation at a time. It touches no window: it returns a CalcRun that
// says how the run ended and what the window has to show. The window applies it (lists
// first, then the field and the answer line, then EditState).
//
// Texts are UTF-8. The expression itself is ASCII, one byte per character, so positions and
// caret values count bytes of `fieldText`.

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::engine {

enum class Ending {
    Answer,   ///< the run produced an answer: answerLine is "Ответ: " and workExpr
    Check,    ///< a check of the expression failed: answerLine is its message, caret is set
    Message,  ///< an arithmetic or root step stopped the run with a message
    Internal, ///< the reduction met a text it cannot handle: the window shows the error box
};

struct CalcRun {
    Ending ending = Ending::Answer;
    /// The text the answer line shows when the run is over.
    std::string answerLine;
    /// Caret value (characters before the caret) for Ending::Check; 0 otherwise.
    int caret = 0;
    /// False only when a bracket check failed, so the lists keep the previous run's lines.
    bool listsEmptied = false;
    /// Lines appended to the action list DirC, each with its leading blank.
    std::vector<std::string> actions;
    /// Lines appended to the remainder list DirPr, each with its leading blank.
    std::vector<std::string> remainders;
    /// WorkExpr when the run ended; for Ending::Answer, the answer written into the field.
    std::string workExpr;
};

/// Runs one calculation on the field's text.
CalcRun Calculate(std::string_view fieldText);

/// Text of the internal-error box, built around the contact address it names.
std::string InternalErrorText(std::string_view contactAddress);

} // namespace tavrix::engine
