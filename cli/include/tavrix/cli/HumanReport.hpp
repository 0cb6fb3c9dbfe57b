// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report tavrix-calc writes for a person: the solution (the expression, both step lists
// and the answer line), written while the run goes. A failed check shows its message and
// where the caret would stand instead; the internal error adds the text of its box.

#include <iosfwd>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <tavrix/solution/SolutionWriter.hpp>

namespace tavrix::cli {

class HumanReport final : public engine::LineSink {
public:
    /// `out` must outlive the report. `contactAddress` goes into the internal-error text.
    HumanReport(std::ostream& out, std::string_view expression, std::string_view contactAddress);

    void listsEmptied() override;
    void action(std::string_view line) override;
    void remainder(std::string_view line) override;
    void stepChanged(const engine::StepChange& change) override;
    void finished(const engine::RunEnd& end) override;

    /// How the run ended; meaningful once finished() has been called.
    engine::Ending ending() const { return ending_; }

private:
    std::ostream& out_;
    std::string expression_;
    std::string contactAddress_;
    solution::SolutionWriter solution_;
    engine::Ending ending_ = engine::Ending::Internal;
};

} // namespace tavrix::cli
