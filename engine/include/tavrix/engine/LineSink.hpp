// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A caller that takes a run's lines as they are made, instead of waiting for the whole run.
//
// A long expression makes many thousands of lines. A caller that writes them out or keeps
// them in its own form keeps memory flat by taking each one as the step makes it.
// The calls come in this order, each at most once except the lines:
//   listsEmptied()                 the run has passed the bracket checks: the lines of an
//                                  earlier run are no longer the current ones
//   action(line), remainder(line),
//   stepChanged(change)            once per step, in step order
//   finished(end)                  always, last
// A line's text is valid during the call only; a remainder line's stays valid until the
// stepChanged after it has returned, so that a sink can keep the line together with its
// change.

#include <cstddef>
#include <string_view>

namespace tavrix::engine {

enum class Ending {
    Answer,   ///< the run produced an answer: the answer line is "Ответ: " and the final text
    Check,    ///< a check of the expression failed: the answer line is its message, caret is set
    Message,  ///< an arithmetic or root step stopped the run with a message
    Internal, ///< the reduction met a text it cannot handle: see InternalErrorText
};

/// A run of characters of an expression: where it starts and how many characters it holds.
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
};

/// What one step changed: the characters of the text before the step that it took away, and
/// the characters that stand in their place after it.
///
/// Positions count in a remainder line's expression, without its label and without the
/// blank a root step's line has before it; the text before step k is remainder k-1. Brackets
/// the reduction dropped on its own since then, as ((5)) became (5), lie inside `replaced`
/// when the step took the bracket they stood beside. For step 1 the text before is the text the run
/// was given, blanks and all: the span runs from the first given character behind its first
/// character to the last one behind its last.
struct StepChange {
    TextSpan replaced;
    TextSpan written;
};

/// How a run ended. The texts are valid during LineSink::finished only.
struct RunEnd {
    Ending ending = Ending::Answer;
    /// "Ответ: " and the answer, or the message that ended the run.
    std::string_view answerLine;
    /// Caret value (characters before the caret, in the text the run was given) for
    /// Ending::Check; 0 otherwise.
    int caret = 0;
    /// The expression as the run left it; for Ending::Answer, the answer itself.
    std::string_view finalText;
};

class LineSink {
public:
    virtual ~LineSink() = default;
    /// The run passed the bracket checks: an earlier run's lines are to be dropped.
    virtual void listsEmptied() = 0;
    /// A step's action line, with its leading blank (" 1) 3*4= 12").
    virtual void action(std::string_view line) = 0;
    /// The same step's remainder line, with its leading blank (" 1) 2+12").
    virtual void remainder(std::string_view line) = 0;
    /// What the same step changed, right after its remainder line.
    virtual void stepChanged(const StepChange& change) { static_cast<void>(change); }
    virtual void finished(const RunEnd& end) = 0;

protected:
    LineSink() = default;
    LineSink(const LineSink&) = default;
    LineSink& operator=(const LineSink&) = default;
};

} // namespace tavrix::engine
