// Arbitrary bytes as the expression field's text. Whatever the text, a run must end in an
// orderly way and describe itself consistently; any violation aborts, and libFuzzer keeps the
// input that caused it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>

namespace {

using tavrix::engine::CalcRun;
using tavrix::engine::Ending;

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "tavrix_fuzz: violated: %s\n", what);
        std::abort();
    }
}

constexpr std::array<std::string_view, 6> kCheckMessages = {
    "Не хватает скобки: ''(''", "Не хватает скобки: '')''", "Между скобок пусто.",
    "Не хватает числа.",        "Два действия подряд.",     "После корня нужна скобка.",
};

constexpr std::array<std::string_view, 7> kStepMessages = {
    "Число меньше чем  -9'999'999.",
    "Число больше чем 9'999'999.",
    "На ноль делить нельзя.",
    "При вычислении получено число меньше чем  -9'999'999.",
    "При вычислении получено число больше чем 9'999'999.",
    "Неверная запись числа.",
    "Степень не вычисляется.",
};

template <std::size_t N>
bool IsOneOf(const std::string& text, const std::array<std::string_view, N>& texts) {
    for (const std::string_view candidate : texts) {
        if (text == candidate) {
            return true;
        }
    }
    return false;
}

bool IsRootMessage(const std::string& text) {
    const std::string_view view = text;
    return view.starts_with("Квадратный корень из -") && view.ends_with(" не вычисляется.");
}

void CheckEnding(const CalcRun& run, std::size_t inputLength) {
    switch (run.ending) {
    case Ending::Answer:
        Require(run.answerLine == "Ответ: " + run.workExpr, "answer line is Ответ: + WorkExpr");
        break;
    case Ending::Check:
        Require(run.caret >= 0 && static_cast<std::size_t>(run.caret) <= inputLength,
                "caret within the text");
        Require(IsOneOf(run.answerLine, kCheckMessages), "check ends with a check message");
        Require(run.actions.empty(), "no step before the checks pass");
        // Only the bracket checks, which run before the lists are emptied, keep them.
        Require(run.listsEmptied || run.answerLine == kCheckMessages[0] ||
                    run.answerLine == kCheckMessages[1] || run.answerLine == kCheckMessages[2],
                "lists kept only by a bracket check");
        return; // the only ending whose caret may be set
    case Ending::Message:
        Require(IsOneOf(run.answerLine, kStepMessages) || IsRootMessage(run.answerLine),
                "message ending shows a step message");
        break;
    case Ending::Internal:
        Require(run.answerLine == "Ответ: ", "internal error keeps Ответ: in the answer line");
        break;
    default:
        Require(false, "ending is one of the four");
    }
    Require(run.caret == 0, "caret is 0 unless a check failed");
    Require(run.listsEmptied, "only a failed bracket check keeps the lists");
}

void CheckLines(const CalcRun& run) {
    Require(run.actions.size() == run.remainders.size(), "one remainder line per action line");
    for (std::size_t i = 0; i < run.actions.size(); ++i) {
        const std::string label = " " + std::to_string(i + 1) + ")";
        Require(run.actions[i].starts_with(label), "action lines numbered 1, 2, 3 ...");
        Require(run.remainders[i].starts_with(label), "remainder lines numbered 1, 2, 3 ...");
    }
}

bool SameRun(const CalcRun& a, const CalcRun& b) {
    return a.ending == b.ending && a.answerLine == b.answerLine && a.caret == b.caret &&
           a.listsEmptied == b.listsEmptied && a.actions == b.actions &&
           a.remainders == b.remainders && a.workExpr == b.workExpr;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CalcRun run = tavrix::engine::Calculate(text);
    CheckEnding(run, size);
    CheckLines(run);
    // A run keeps nothing for the next one, so the same text must give the same run.
    Require(SameRun(run, tavrix::engine::Calculate(text)), "a second run gives the same run");
    return 0;
}
