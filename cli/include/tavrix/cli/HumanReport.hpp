#pragma once
// The report tavrix-calc prints for a person: both step lists under their headings and the
// answer line, or for a failed check the message and where the caret would stand.

#include <string>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::cli {

/// The whole report, each line ending in "\n". `contactAddress` goes into the text of the
/// internal-error box, which the report shows after the answer line of that ending.
std::string HumanReport(std::string_view expression, const engine::CalcRun& run,
                        std::string_view contactAddress);

} // namespace tavrix::cli
