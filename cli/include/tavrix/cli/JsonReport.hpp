// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report tavrix-calc --json writes: one JSON object on one line per expression, with
// exactly these keys in this order:
//   expression, lists_emptied, remainders, actions, ending, answer_line, caret, changes
// It is written while the run goes. The remainder lines, which make nearly all of a long
// run's text, are written as they come; the action lines and the steps' changes are held
// (they are short) and follow them, around the three keys known only at the end. Each change
// is {"replaced":[start,length],"written":[start,length]}.

#include <iosfwd>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>

namespace tavrix::cli {

/// "answer", "check", "message" or "internal".
std::string_view EndingName(engine::Ending ending);

class JsonReport final : public engine::LineSink {
public:
    /// Writes the start of the object to `out`, which must outlive the report.
    JsonReport(std::ostream& out, std::string_view expression);

    void listsEmptied() override;
    void action(std::string_view line) override;
    void remainder(std::string_view line) override;
    void stepChanged(const engine::StepChange& change) override;
    /// Closes the object and its line. `caret` is a number for a failed check, else null.
    void finished(const engine::RunEnd& end) override;

private:
    void openLists(bool emptied);

    std::ostream& out_;
    /// The action lines as JSON strings, each after a ",".
    std::string heldActions_;
    /// The changes as JSON objects, each after a ",".
    std::string heldChanges_;
    bool listsOpen_ = false;
    bool anyRemainder_ = false;
};

} // namespace tavrix::cli
