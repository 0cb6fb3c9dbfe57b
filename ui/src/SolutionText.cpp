#include <tavrix/ui/SolutionText.hpp>

namespace tavrix::ui {

namespace {

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char byte : text) {
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Lines added one by one until the next one would pass the limit.
class LimitedText {
public:
    /// False once a line did not fit; the text then takes no more.
    bool add(std::string_view first, std::string_view second = {}) {
        if (full_) {
            return false;
        }
        const std::size_t length = Characters(first) + Characters(second) + 1;
        if (characters_ + length > kSolutionLimit) {
            full_ = true;
            text_ += kSolutionCutLine;
            text_ += '\n';
            return false;
        }
        characters_ += length;
        text_.append(first).append(second) += '\n';
        return true;
    }

    bool addAll(std::string_view heading, const std::vector<std::string>& lines) {
        if (!add({}) || !add(heading)) {
            return false;
        }
        for (const std::string& line : lines) {
            if (!add(line)) {
                return false;
            }
        }
        return true;
    }

    std::string take() { return std::move(text_); }

private:
    std::string text_;
    std::size_t characters_ = 0;
    bool full_ = false;
};

} // namespace

std::string SolutionText(std::string_view expression, const std::vector<std::string>& actions,
                         const std::vector<std::string>& remainders, std::string_view answerLine) {
    LimitedText text;
    // Each part goes on only while the ones before it fitted.
    if (text.add("Пример: ", expression) && text.addAll("Список действий:", actions) &&
        text.addAll("Остаток примера:", remainders) && text.add({})) {
        text.add(answerLine);
    }
    return text.take();
}

} // namespace tavrix::ui
