#pragma once
// The report tavrix-calc --json prints: one JSON object on one line per expression, with
// exactly the keys expression, ending, answer_line, caret, lists_emptied, actions and
// remainders.

#include <string>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::cli {

/// "answer", "check", "message" or "internal".
std::string_view EndingName(engine::Ending ending);

/// The object as one line of UTF-8 text, without the line end. `caret` is null unless the
/// run ended in a failed check.
std::string JsonReport(std::string_view expression, const engine::CalcRun& run);

} // namespace tavrix::cli
