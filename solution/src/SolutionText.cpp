// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.hpp"

#include <tavrix/solution/Layout.hpp>
#include <tavrix/solution/SolutionText.hpp>
#include <utility>

namespace tavrix::solution {
namespace {

/// Unicode code points in well-formed UTF-8: every byte but the continuation bytes.
constexpr std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return count;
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
        if (characters_ + kNoticeLength <= kMaxSolutionCharacters) {
            bytesBeforeNotice_ = text_.size();
        }
    }

    bool cut() const { return cut_; }
    std::string take() { return std::move(text_); }

private:
    static constexpr std::size_t kNoticeLength = CountCharacters(kCutNotice) + 1;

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

} // namespace tavrix::solution
