// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random texts over a small alphabet, reproducible from a fixed seed, for comparing a piece
// of the engine with a plain statement of its rule.

#include <random>
#include <string>
#include <string_view>

namespace tavrix::engine::test {

class RandomText {
public:
    explicit RandomText(unsigned seed) : engine_(seed) {}

    /// A text of 0 to maxLength characters drawn from `alphabet`; repeat a character in the
    /// alphabet to draw it more often.
    std::string next(std::string_view alphabet, int maxLength) {
        std::uniform_int_distribution<int> length(0, maxLength);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::string text(static_cast<std::size_t>(length(engine_)), ' ');
        for (char& c : text) {
            c = alphabet[pick(engine_)];
        }
        return text;
    }

private:
    std::mt19937 engine_;
};

} // namespace tavrix::engine::test
