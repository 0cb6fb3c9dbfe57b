// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <tavrix/cli/CaretMarker.hpp>
#include <tavrix/cli/HumanReport.hpp>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::cli {

// Passes every engine event on to a solution writer on the same stream and adds the endings' extra
// text: a failed check's answer line with its caret marker, or the internal error text. finished()
// also stores the ending for the caller to read after the run.
HumanReport::HumanReport(std::ostream& out, std::string_view expression,
                         std::string_view contactAddress)
    : out_(out), expression_(expression), contactAddress_(contactAddress),
      solution_(out, expression) {}

void HumanReport::listsEmptied() {
    solution_.listsEmptied();
}

void HumanReport::action(std::string_view line) {
    solution_.action(line);
}

void HumanReport::remainder(std::string_view line) {
    solution_.remainder(line);
}

void HumanReport::stepChanged(const engine::StepChange& change) {
    solution_.stepChanged(change);
}

void HumanReport::finished(const engine::RunEnd& end) {
    ending_ = end.ending;
    // A negative caret becomes 0 before the cast, which would otherwise turn -1 into a huge
    // position.
    if (end.ending == engine::Ending::Check) {
        // The checks come before any step, so the solution has written nothing yet.
        out_ << end.answerLine << '\n'
             << CaretMarker(expression_, end.caret < 0 ? 0 : static_cast<std::size_t>(end.caret));
        return;
    }
    solution_.finished(end);
    // Comes after solution_.finished(), so the error text stands below whatever the solution
    // wrote.
    if (end.ending == engine::Ending::Internal) {
        out_ << engine::InternalErrorText(contactAddress_) << '\n';
    }
}

} // namespace tavrix::cli
