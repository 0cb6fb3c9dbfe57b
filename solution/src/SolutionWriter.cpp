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
    writeHeadOnce();
    StreamTarget(out_).line(line, {});
    ++actionCount_;
}

void SolutionWriter::remainder(std::string_view line) {
    heldRemainders_ += line;
    heldRemainders_ += '\n';
    ++remainderCount_;
}

void SolutionWriter::finished(const engine::RunEnd& end) {
    writeHeadOnce();
    StreamTarget target(out_);
    WriteRemaindersHeading(target, actionCount_);
    out_.write(heldRemainders_.data(), static_cast<std::streamsize>(heldRemainders_.size()));
    std::string().swap(heldRemainders_);
    WriteEnd(target, remainderCount_, end.answerLine);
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
