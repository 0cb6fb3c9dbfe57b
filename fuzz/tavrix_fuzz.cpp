// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the expression field's text. Whatever the text, a run must end in an
// orderly way (a text of the field's own characters never in the internal error) and
// describe itself consistently; any violation aborts, and libFuzzer keeps the input that
// caused it.
//
// Each line is checked as the engine hands it over and then only folded into a digest, so a
// run of the field's full length costs no more memory than its working text. The same text
// run again must give the same digest: a run keeps nothing for the next one. What each step
// changed is checked against the row above it and the step's own row.

#include "../tests/engine/StepChangeProperties.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tavrix/engine/Alphabet.hpp>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/engine/LineSink.hpp>
#include <tavrix/engine/Texts.hpp>
#include <tavrix/solution/LineStore.hpp>
#include <vector>

namespace {

namespace text = tavrix::engine::text;
using tavrix::engine::Ending;
using tavrix::engine::RunEnd;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "tavrix_fuzz: violated: %s\n", what);
        std::abort();
    }
}

constexpr std::array<std::string_view, 3> kBracketMessages = {
    text::kNoOpeningBracket, text::kNoClosingBracket, text::kEmptyBrackets};

constexpr std::array<std::string_view, 4> kOperationMessages = {
    text::kNoNumber, text::kTwoOperations, text::kRootNeedsBracket, text::kNotANumber};

constexpr std::array<std::string_view, 7> kStepMessages = {
    text::kOperandTooSmall, text::kOperandTooLarge, text::kDivisionByZero, text::kResultTooSmall,
    text::kResultTooLarge,  text::kNoPowerValue,    text::kNotANumber,
};

template <std::size_t N>
bool IsOneOf(std::string_view line, const std::array<std::string_view, N>& texts) {
    for (const std::string_view candidate : texts) {
        if (line == candidate) {
            return true;
        }
    }
    return false;
}

bool IsRootMessage(std::string_view line) {
    return line.starts_with(text::kRootOfNegativeBefore) &&
           line.ends_with(text::kRootOfNegativeAfter);
}

/// The label a line of step `step` begins with: a blank, the number and ")".
bool HasLabel(std::string_view line, std::size_t step) {
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, step);
    const std::string_view number(digits, static_cast<std::size_t>(written.ptr - digits));
    return line.size() >= number.size() + 2 && line[0] == ' ' &&
           line.substr(1, number.size()) == number && line[number.size() + 1] == ')';
}

/// What each step changed, checked against the text before it and its own row: the given
/// text for step 1, the row above for the others. Rows longer than the checked size are not
/// kept, so a long run costs no more than its lines.
class StepChangeChecker {
public:
    explicit StepChangeChecker(std::string_view given) : before_(given), beforeKnown_(true) {}

    void sawAction(std::string_view line) { action_.assign(line); }

    void sawRemainder(std::string_view line) {
        const std::string_view row = tavrix::engine::test::RowExpression(line);
        rowKnown_ = row.size() <= kCheckedSize;
        if (rowKnown_) {
            row_.assign(row);
        }
    }

    void sawChange(const tavrix::engine::StepChange& change) {
        if (beforeKnown_ && before_.size() <= kCheckedSize && rowKnown_) {
            const char* fault =
                tavrix::engine::test::StepChangeFault(before_, row_, action_, change, firstStep_);
            Require(fault == nullptr, fault == nullptr ? "" : fault);
        }
        firstStep_ = false;
        before_.swap(row_);
        beforeKnown_ = rowKnown_;
    }

private:
    static constexpr std::size_t kCheckedSize = 4096;

    std::string before_;
    bool beforeKnown_;
    std::string row_;
    bool rowKnown_ = false;
    std::string action_;
    bool firstStep_ = true;
};

/// Checks the calls of one run in their order and folds what they carry into a digest.
class CheckingSink final : public tavrix::engine::LineSink {
public:
    CheckingSink(std::string_view input, bool expressionText)
        : inputLength_(input.size()), expressionText_(expressionText), changes_(input) {}

    std::uint64_t digest() const { return digest_; }

    void listsEmptied() override {
        Require(!emptied_ && !finished_, "the lists are emptied once, before any line");
        emptied_ = true;
        mix(1);
    }

    void action(std::string_view line) override {
        Require(emptied_ && !finished_, "lines come after the lists are emptied");
        Require(actions_ == remainders_, "an action line comes before its remainder line");
        ++actions_;
        Require(HasLabel(line, actions_), "action lines are numbered 1, 2, 3 ...");
        // A root step's line shows the root after its label and a blank: " 2) K(16)=4".
        rootStep_ = line.substr(labelSize(actions_)).starts_with(" K(");
        changes_.sawAction(line);
        mix(2);
        mix(std::hash<std::string_view>{}(line));
    }

    void remainder(std::string_view line) override {
        Require(remainders_ + 1 == actions_, "each action line is followed by its remainder");
        ++remainders_;
        Require(HasLabel(line, remainders_), "remainder lines are numbered like their actions");
        const std::size_t blanks = rootStep_ ? 2 : 1;
        const std::size_t label = labelSize(remainders_);
        Require(line.substr(label, blanks) == std::string_view("  ", blanks) &&
                    (line.size() == label + blanks || line[label + blanks] != ' '),
                "one blank after an arithmetic step's label, two after a root step's");
        if (line.size() <= kCheckedRemainderSize) {
            Require(tavrix::engine::RemainderExpression(line) == line.substr(label + blanks),
                    "the remainder expression is the line after its label");
        }
        mix(3);
        mix(std::hash<std::string_view>{}(line));
        changes_.sawRemainder(line);
    }

    void stepChanged(const tavrix::engine::StepChange& change) override {
        Require(remainders_ == actions_ && remainders_ == changesSeen_ + 1,
                "each step's change comes right after its remainder line");
        ++changesSeen_;
        changes_.sawChange(change);
        mix(change.replaced.start * 31 + change.replaced.length);
        mix(change.written.start * 31 + change.written.length);
    }

    void finished(const RunEnd& end) override {
        Require(!finished_, "a run finishes once");
        finished_ = true;
        Require(actions_ == remainders_, "as many remainder lines as action lines");
        Require(changesSeen_ == remainders_, "as many changes as steps");
        checkEnding(end);
        mix(static_cast<std::uint64_t>(end.ending) + 4);
        mix(std::hash<std::string_view>{}(end.answerLine));
        mix(static_cast<std::uint64_t>(end.caret));
        mix(std::hash<std::string_view>{}(end.finalText));
    }

    bool hasFinished() const { return finished_; }

private:
    /// Longer remainders are checked by their label only, so that a text of the field's full
    /// length stays well inside the fuzzer's time limit.
    static constexpr std::size_t kCheckedRemainderSize = 4096;

    static std::size_t labelSize(std::size_t step) { return std::to_string(step).size() + 2; }

    void mix(std::uint64_t value) {
        digest_ ^= value + 0x9E3779B97F4A7C15ULL + (digest_ << 6) + (digest_ >> 2);
    }

    void checkEnding(const RunEnd& end) const {
        switch (end.ending) {
        case Ending::Answer:
            Require(end.answerLine.starts_with(text::kAnswerPrefix) &&
                        end.answerLine.substr(text::kAnswerPrefix.size()) == end.finalText,
                    "the answer line is the prefix and the answer");
            break;
        case Ending::Check:
            Require(end.caret >= 0 && static_cast<std::size_t>(end.caret) <= inputLength_,
                    "caret within the text");
            Require(actions_ == 0, "no step before the checks pass");
            // Only the bracket checks, which run before the lists are emptied, keep them.
            Require(emptied_ ? IsOneOf(end.answerLine, kOperationMessages)
                             : IsOneOf(end.answerLine, kBracketMessages),
                    "a check ends with its message, the bracket checks keeping the lists");
            return; // the only ending whose caret may be set
        case Ending::Message:
            Require(IsOneOf(end.answerLine, kStepMessages) || IsRootMessage(end.answerLine),
                    "a message ending shows a step's message");
            break;
        case Ending::Internal:
            // The box is a safety net for a text the checks should have refused: every one
            // of the field's texts that reaches it is a fault to mend. Other bytes never
            // reach the engine (the field and tavrix-calc refuse them), and a letter among
            // digits can still end there.
            Require(!expressionText_, "no text of the field ends in the internal error");
            Require(end.answerLine == text::kAnswerPrefix,
                    "the internal error leaves the answer line's prefix");
            break;
        default:
            Require(false, "the ending is one of the four");
        }
        Require(end.caret == 0, "the caret is 0 unless a check failed");
        Require(emptied_, "only a failed bracket check keeps the lists");
    }

    std::size_t inputLength_;
    bool expressionText_;
    StepChangeChecker changes_;
    std::size_t changesSeen_ = 0;
    std::uint64_t digest_ = 0;
    std::size_t actions_ = 0;
    std::size_t remainders_ = 0;
    bool rootStep_ = false;
    bool emptied_ = false;
    bool finished_ = false;
};

/// Whether the text holds only what the expression field can hold.
bool IsExpressionText(std::string_view input) {
    return input.find_first_not_of(tavrix::engine::kExpressionCharacters) == std::string_view::npos;
}

std::uint64_t CheckedRun(std::string_view input) {
    CheckingSink sink(input, IsExpressionText(input));
    tavrix::engine::Calculate(input, sink);
    Require(sink.hasFinished(), "every run finishes");
    return sink.digest();
}

// ---- The line store ------------------------------------------------------------------------

/// A line's length and hash, all that is kept of it beside the store.
struct LineFingerprint {
    std::size_t size = 0;
    std::size_t hash = 0;
    friend bool operator==(const LineFingerprint&, const LineFingerprint&) = default;
};

LineFingerprint FingerprintOf(std::string_view line) {
    return {line.size(), std::hash<std::string_view>{}(line)};
}

/// Keeps each list's lines in a LineStore, with whole copies far apart, and a fingerprint of
/// each line as the engine made it; the remainders once more in a store that is given each
/// step's change with its line.
class StoringSink final : public tavrix::engine::LineSink {
public:
    void listsEmptied() override {}
    void action(std::string_view line) override { keep(actions, line, nullptr); }
    void remainder(std::string_view line) override {
        keep(remainders, line, nullptr);
        waitingRemainder_ = line;
    }
    void stepChanged(const tavrix::engine::StepChange& change) override {
        Require(waitingRemainder_.has_value(), "a step's change comes right after its line");
        keep(changedRemainders, *waitingRemainder_, &change);
        waitingRemainder_.reset();
    }
    void finished(const RunEnd& /*end*/) override {}

    struct List {
        tavrix::solution::LineStore store{3};
        std::vector<LineFingerprint> made;
    };
    List actions;
    List remainders;
    List changedRemainders;

private:
    static void keep(List& list, std::string_view line, const tavrix::engine::StepChange* change) {
        list.store.append(line, change);
        list.made.push_back(FingerprintOf(line));
    }

    std::optional<std::string_view> waitingRemainder_;
};

/// Every line comes back from the store as the engine made it, read backwards from the last
/// line and then forwards from the first.
void CheckStoredLines(std::string_view input) {
    StoringSink sink;
    tavrix::engine::Calculate(input, sink);
    Require(sink.changedRemainders.made == sink.remainders.made,
            "every remainder line comes with its change");
    for (const StoringSink::List* list :
         {&sink.actions, &sink.remainders, &sink.changedRemainders}) {
        Require(list->store.size() == list->made.size(), "the store keeps every line");
        for (std::size_t i = list->made.size(); i-- > 0;) {
            Require(FingerprintOf(list->store.line(i)) == list->made[i],
                    "a stored line read backwards is the line made");
        }
        for (std::size_t i = 0; i < list->made.size(); ++i) {
            Require(FingerprintOf(list->store.line(i)) == list->made[i],
                    "a stored line read forwards is the line made");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Require(CheckedRun(input) == CheckedRun(input), "a second run gives the same run");
    CheckStoredLines(input);
    return 0;
}
