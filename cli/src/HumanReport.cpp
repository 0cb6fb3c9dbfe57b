#include <tavrix/cli/CaretMarker.hpp>
#include <tavrix/cli/HumanReport.hpp>
#include <vector>

namespace tavrix::cli {
namespace {

// The engine's lines already start with a blank, the first character of the step label, so
// they are printed as they are.
void AppendList(std::string& text, std::string_view heading,
                const std::vector<std::string>& lines) {
    text += heading;
    text += '\n';
    if (lines.empty()) {
        text += " (пусто)\n";
    }
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    text += '\n';
}

} // namespace

std::string HumanReport(std::string_view expression, const engine::CalcRun& run,
                        std::string_view contactAddress) {
    std::string text;
    if (run.ending == engine::Ending::Check) {
        // The checks run before any step, so there are no lists to show.
        text += run.answerLine + '\n';
        text += CaretMarker(expression, run.caret < 0 ? 0 : static_cast<std::size_t>(run.caret));
        return text;
    }
    AppendList(text, "Список действий:", run.actions);
    AppendList(text, "Остаток примера:", run.remainders);
    text += run.answerLine + '\n';
    if (run.ending == engine::Ending::Internal) {
        text += engine::InternalErrorText(contactAddress) + '\n';
    }
    return text;
}

} // namespace tavrix::cli
