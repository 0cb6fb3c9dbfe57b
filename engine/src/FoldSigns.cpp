// SPDX-License-Identifier: GPL-3.0-or-later
#include "FoldSigns.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavrix::engine {
namespace {

bool IsSignChar(char c) {
    return c == '+' || c == '-';
}

/// Eight characters at a time: the high bit of each byte of the masks marks a match, and
/// on a little-endian machine byte k of the word is the character at index k.
struct WordScan {
    static constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;

    static std::uint64_t load(const char* p) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        return word;
    }
    /// High bit set in every byte of `word` that equals c, exactly (no carries across bytes).
    static std::uint64_t equal(std::uint64_t word, char c) {
        const std::uint64_t v = word ^ (kOnes * static_cast<unsigned char>(c));
        return ~(((v & kLow7) + kLow7) | v | kLow7);
    }
};

/// The first index at or after `from` where the text stops being its own fold: the second
/// sign of a run, a "+" at the very start, or (when dropped) a "+" right after "(". Text
/// that is already folded, as the expression is between steps, has none, so this scan is
/// most of the work of a step and reads a word at a time.
std::size_t FirstChange(std::string_view t, std::size_t from, PlusAfterBracket plus) {
    if (t.empty() || (from == 0 && t[0] == '+')) {
        return t.empty() ? std::string_view::npos : 0;
    }
    const bool dropAfterBracket = plus == PlusAfterBracket::Drop;
    std::size_t i = from == 0 ? 1 : from; // the first character has nothing on its left
    if constexpr (std::endian::native == std::endian::little) {
        std::uint64_t signBefore = IsSignChar(t[i - 1]) ? 0x80 : 0;
        std::uint64_t openBefore = t[i - 1] == '(' ? 0x80 : 0;
        for (; i + 8 <= t.size(); i += 8) {
            const std::uint64_t word = WordScan::load(t.data() + i);
            const std::uint64_t plusSigns = WordScan::equal(word, '+');
            const std::uint64_t signs = plusSigns | WordScan::equal(word, '-');
            const std::uint64_t opens = WordScan::equal(word, '(');
            std::uint64_t change = signs & ((signs << 8) | signBefore);
            if (dropAfterBracket) {
                change |= plusSigns & ((opens << 8) | openBefore);
            }
            if (change != 0) {
                return i + static_cast<std::size_t>(std::countr_zero(change)) / 8;
            }
            signBefore = signs >> 56;
            openBefore = opens >> 56;
        }
    }
    for (; i < t.size(); ++i) {
        const char c = t[i];
        const char previous = t[i - 1];
        if (IsSignChar(c) &&
            (IsSignChar(previous) || (dropAfterBracket && c == '+' && previous == '('))) {
            return i;
        }
    }
    return std::string_view::npos;
}

/// Folds the run of signs starting at `start` onto the end of `out`; returns the index after
/// the run. The character written before the run decides whether a "+" survives.
std::size_t FoldRun(std::string_view t, std::size_t start, PlusAfterBracket plus,
                    std::string& out) {
    bool minus = false;
    std::size_t i = start;
    for (; i < t.size() && IsSignChar(t[i]); ++i) {
        minus ^= t[i] == '-';
    }
    if (minus) {
        out += '-';
    } else if (!out.empty() && !(plus == PlusAfterBracket::Drop && out.back() == '(')) {
        out += '+';
    }
    return i;
}

} // namespace

void FoldSignsInto(std::string_view text, PlusAfterBracket plus, std::string& out) {
    out.clear();
    out.reserve(text.size()); // folding never lengthens the text
    std::size_t done = 0;     // text before this index is in `out`
    for (;;) {
        const std::size_t change = FirstChange(text, done, plus);
        if (change == std::string_view::npos) {
            out += text.substr(done);
            return;
        }
        // A run is maximal, so the character before the run is no sign and already copied.
        const std::size_t run = change > done && IsSignChar(text[change - 1]) ? change - 1 : change;
        out += text.substr(done, run - done);
        done = FoldRun(text, run, plus, out);
    }
}

std::string FoldSigns(std::string_view text, PlusAfterBracket plus) {
    std::string out;
    FoldSignsInto(text, plus, out);
    return out;
}

} // namespace tavrix::engine
