// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.hpp"
#include "StoredRun.hpp"

#include <tavrix/solution/Layout.hpp>
#include <tavrix/solution/SolutionText.hpp>
#include <tavrix/text/Utf8.hpp>
#include <utility>

namespace tavrix::solution {
namespace {

using text::CountCharacters;

/// The characters of the cut notice's line, its line end included.
std::size_t NoticeLength() {
    static const std::size_t kLength = CountCharacters(kCutNotice) + 1;
    return kLength;
}

/// Takes whole lines while they fit in kMaxSolutionCharacters; the first line that does not
/// fit cuts the text back to where the cut notice still fits after it.
class BoundedText final : public LineTarget {
public:
    void line(std::string_view head, std::string_view body) override {
        if (cut_) {
            return;
        }
        const std::size_t length = CountCharacters(head) + CountCharacters(body) + 1;
        if (characters_ + length > kMaxSolutionCharacters) {
            cut_ = true;
            text_.resize(bytesBeforeNotice_);
            text_ += kCutNotice;
            text_ += '\n';
            return;
        }
        text_ += head;
        text_ += body;
        text_ += '\n';
        characters_ += length;
        if (characters_ + NoticeLength() <= kMaxSolutionCharacters) {
            bytesBeforeNotice_ = text_.size();
        }
    }

    bool cut() const { return cut_; }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
    std::size_t characters_ = 0;
    std::size_t bytesBeforeNotice_ = 0;
    bool cut_ = false;
};

void WriteLines(BoundedText& target, const LineStore& lines) {
    for (std::size_t i = 0; i < lines.size() && !target.cut(); ++i) {
        target.line(lines.line(i), {});
    }
}

} // namespace

std::string SolutionText(const HeldRun& run) {
    BoundedText target;
    WriteHead(target, run.expression);
    WriteLines(target, run.actions);
    WriteRemaindersHeading(target, run.actions.size());
    WriteLines(target, run.remainders);
    WriteEnd(target, run.remainders.size(), run.answerLine);
    return target.take();
}

std::string SolutionText(std::string_view expression, const engine::CalcRun& run) {
    const StoredRun stored = Stored(run);
    return SolutionText({expression, stored.actions, stored.remainders, run.answerLine});
}

} // namespace tavrix::solution
