// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.hpp"

#include <algorithm>
#include <ostream>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/SolutionWriter.hpp>

namespace tavrix::solution {
namespace {

constexpr std::string_view kBoldOn = "\x1b[1m";
// SGR 22 ends bold alone; SGR 0 would also end any colour the terminal had set.
constexpr std::string_view kBoldOff = "\x1b[22m";

class StreamTarget final : public LineTarget {
public:
    explicit StreamTarget(std::ostream& out) : out_(out) {}

    void line(std::string_view head, std::string_view body) override {
        out_.write(head.data(), static_cast<std::streamsize>(head.size()));
        out_.write(body.data(), static_cast<std::streamsize>(body.size()));
        out_.put('\n');
    }

    /// The remainder line `text` with the span `written` of its expression in bold; a span
    /// that is empty or lies past the line's end marks nothing.
    void remainderLine(std::string_view text, engine::TextSpan written) {
        const std::size_t expressionStart = engine::RemainderExpressionStart(text);
        const std::size_t from = written.start < text.size() - expressionStart
                                     ? expressionStart + written.start
                                     : text.size();
        const std::size_t length = std::min(written.length, text.size() - from);
        if (length == 0) {
            line(text, {});
            return;
        }
        write(text.substr(0, from));
        write(kBoldOn);
        write(text.substr(from, length));
        write(kBoldOff);
        write(text.substr(from + length));
        out_.put('\n');
    }

private:
    void write(std::string_view text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    std::ostream& out_;
};

} // namespace

SolutionWriter::SolutionWriter(std::ostream& out, std::string_view expression, Emphasis emphasis)
    : out_(out), expression_(expression), emphasis_(emphasis) {}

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
    if (emphasis_ == Emphasis::Bold) {
        writtenSpans_.emplace_back();
    }
    if (changesCome_) {
        waitingRemainder_ = line;
    } else {
        heldRemainders_.append(line);
    }
}

void SolutionWriter::stepChanged(const engine::StepChange& change) {
    if (!writtenSpans_.empty()) {
        writtenSpans_.back() = change.written;
    }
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
        if (i < writtenSpans_.size()) {
            target.remainderLine(heldRemainders_.line(i), writtenSpans_[i]);
        } else {
            target.line(heldRemainders_.line(i), {});
        }
    }
    const std::size_t remainderCount = heldRemainders_.size();
    heldRemainders_.clear();
    writtenSpans_ = {};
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
