// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.hpp"

#include <ostream>
#include <tavrix/solution/SolutionWriter.hpp>

namespace tavrix::solution {
namespace {

class StreamTarget final : public LineTarget {
public:
    explicit StreamTarget(std::ostream& out) : out_(out) {}

    void line(std::string_view head, std::string_view body) override {
        out_.write(head.data(), static_cast<std::streamsize>(head.size()));
        out_.write(body.data(), static_cast<std::streamsize>(body.size()));
        out_.put('\n');
    }

private:
    std::ostream& out_;
};

} // namespace

SolutionWriter::SolutionWriter(std::ostream& out, std::string_view expression)
    : out_(out), expression_(expression) {}

void SolutionWriter::listsEmptied() {}

void SolutionWriter::action(std::string_view line) {
    holdWaitingRemainder(nullptr);
    writeHeadOnce();
    StreamTarget(out_).line(line, {});
    ++actionCount_;
}

// Once the run hands over changes, a remainder line waits for its own, which the store takes
// with it; a run's first line, and every line of a caller that hands over none, is held at
// once.
void SolutionWriter::remainder(std::string_view line) {
    holdWaitingRemainder(nullptr);
    if (changesCome_) {
        waitingRemainder_ = line;
    } else {
        heldRemainders_.append(line);
    }
}

void SolutionWriter::stepChanged(const engine::StepChange& change) {
    holdWaitingRemainder(&change);
    changesCome_ = true;
}

void SolutionWriter::holdWaitingRemainder(const engine::StepChange* change) {
    if (waitingRemainder_) {
        heldRemainders_.append(*waitingRemainder_, change);
        waitingRemainder_.reset();
    }
}

void SolutionWriter::finished(const engine::RunEnd& end) {
    holdWaitingRemainder(nullptr);
    writeHeadOnce();
    StreamTarget target(out_);
    WriteRemaindersHeading(target, actionCount_);
    for (std::size_t i = 0; i < heldRemainders_.size(); ++i) {
        target.line(heldRemainders_.line(i), {});
    }
    const std::size_t remainderCount = heldRemainders_.size();
    heldRemainders_.clear();
    WriteEnd(target, remainderCount, end.answerLine);
}

// The head waits for the first line, so that a caller that shows a failed check its own way
// (before any line can come) finds nothing written yet.
void SolutionWriter::writeHeadOnce() {
    if (!headWritten_) {
        StreamTarget target(out_);
        WriteHead(target, expression_);
        headWritten_ = true;
    }
}

} // namespace tavrix::solution
