// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkText.hpp"

#include <algorithm>
#include <cstring>

namespace tavrix::engine {
namespace {

/// Room kept on each side of a text of `length` characters, so that a run of steps that
/// lengthen it (1/3 becomes 0,3333333) moves it to a new buffer only now and then.
std::size_t SideRoom(std::size_t length) {
    return std::max<std::size_t>(length, 64);
}

/// Folds the runs of signs in `text` onto `out`. `before` is the character left of `text`
/// (kNoChar at the start of the whole text), which decides whether a "+" may stay.
void FoldInto(std::string_view text, int before, std::string& out) {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsSign(text[i])) {
            out += text[i++];
            continue;
        }
        bool minus = false;
        for (; i < text.size() && IsSign(text[i]); ++i) {
            minus ^= text[i] == '-';
        }
        const int left = out.empty() ? before : static_cast<unsigned char>(out.back());
        if (minus) {
            out += '-';
        } else if (left != kNoChar && left != '(') {
            out += '+';
        }
    }
}

/// What stays known of `known` when positions from..to become `with`: the part before them,
/// the new characters themselves when they hold none of the class, and the part after them.
void KeepAcross(KnownFree& known, Pos from, Pos to, std::string_view with, bool withHoldsClass) {
    if (known.to < known.from || known.to < from - 1) {
        return; // nothing known, or all of it before the change and apart from it
    }
    const Pos shift = Len(with) - (to - from + 1);
    if (known.from > to + 1) {
        known.from += shift;
        known.to += shift;
        return;
    }
    if (withHoldsClass) {
        known = known.from < from ? KnownFree{known.from, from - 1} : KnownFree{};
        return;
    }
    known.from = std::min(known.from, from);
    known.to = known.to > to ? known.to + shift : from + Len(with) - 1;
}

template <typename Find> Pos FirstOf(KnownFree& known, Pos first, Pos last, Pos length, Find find) {
    first = std::max<Pos>(first, 1);
    last = std::min(last, length);
    if (last < first) {
        return 0;
    }
    const bool extends = known.from <= first && first <= known.to + 1;
    const Pos start = extends ? std::max(first, known.to + 1) : first;
    const Pos found = start <= last ? find(start, last) : 0;
    const Pos knownTo = found != 0 ? found - 1 : last;
    if (extends) {
        known.to = std::max(known.to, knownTo);
    } else if (knownTo - first > known.to - known.from) {
        known = {first, knownTo}; // keep the longer stretch of what is known
    }
    return found;
}

/// `old`, the characters a fold took in, became `folded`; `headRoom` and `tailRoom` of them
/// are the signs it took in on either side. Those the fold left as they were drop out.
Rewrite ChangedPart(std::size_t start, std::string_view old, std::string_view folded,
                    std::size_t headRoom, std::size_t tailRoom) {
    std::size_t head = 0;
    while (head < headRoom && head < folded.size() && old[head] == folded[head]) {
        ++head;
    }
    std::size_t tail = 0;
    while (tail < tailRoom && tail < folded.size() - head &&
           old[old.size() - 1 - tail] == folded[folded.size() - 1 - tail]) {
        ++tail;
    }
    return {start + head, old.size() - head - tail, folded.size() - head - tail};
}

bool HoldsMultiplicative(std::string_view t) {
    return t.find_first_of("*/\\") != std::string_view::npos;
}

} // namespace

WorkText::WorkText(std::string_view text)
    : buffer_(kPrefixRoom + 2 * SideRoom(text.size()) + text.size()),
      start_(kPrefixRoom + SideRoom(text.size())), length_(text.size()) {
    std::copy(text.begin(), text.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    const std::size_t last = text.rfind('(');
    noOpeningFrom_ = last == std::string_view::npos ? 1 : static_cast<Pos>(last) + 2;
}

Rewrite WorkText::replace(Pos from, Pos to, std::string_view with) {
    const std::string_view t = view();
    // The runs of signs on either side join the new characters and fold with them.
    auto left = static_cast<std::size_t>(from - 1);
    auto right = static_cast<std::size_t>(to);
    const std::size_t newStart = left;
    const std::size_t oldEnd = right;
    while (left > 0 && IsSign(t[left - 1])) {
        --left;
    }
    while (right < t.size() && IsSign(t[right])) {
        ++right;
    }
    folded_.clear();
    const int before = left > 0 ? static_cast<unsigned char>(t[left - 1]) : kNoChar;
    if (left == newStart && right == oldEnd) {
        FoldInto(with, before, folded_);
    } else {
        joined_.assign(t.substr(left, newStart - left)).append(with);
        joined_.append(t.substr(oldEnd, right - oldEnd));
        FoldInto(joined_, before, folded_);
    }
    const Rewrite changed =
        ChangedPart(left, t.substr(left, right - left), folded_, newStart - left, right - oldEnd);
    learnSplice(static_cast<Pos>(left) + 1, static_cast<Pos>(right), folded_);
    splice(left, right, folded_);
    forgetGroupsUpTo(static_cast<Pos>(left + folded_.size()) + 2);
    return changed;
}

Group WorkText::leftmostPassedGroup() const {
    const Group fromEnd = passed_.back();
    return {len() - fromEnd.open, len() - fromEnd.close};
}

void WorkText::passGroup(Group group) {
    passed_.push_back({len() - group.open, len() - group.close});
}

void WorkText::forgetGroupsUpTo(Pos last) {
    // Groups left of a rewrite, and those it reached, are the leftmost ones.
    while (!passed_.empty() && leftmostPassedGroup().open <= last) {
        passed_.pop_back();
    }
}

std::string_view WorkText::withPrefix(std::string_view prefix) {
    char* const first = buffer_.data() + start_ - prefix.size();
    std::memcpy(first, prefix.data(), prefix.size());
    return {first, prefix.size() + length_};
}

Pos WorkText::lastOpening(Pos last) {
    const Pos bound = std::min(last, noOpeningFrom_ - 1);
    if (bound < 1) {
        return 0;
    }
    const void* found = memrchr(buffer_.data() + start_, '(', static_cast<std::size_t>(bound));
    const Pos open =
        found == nullptr ? 0 : static_cast<const char*>(found) - (buffer_.data() + start_) + 1;
    if (bound == noOpeningFrom_ - 1) {
        noOpeningFrom_ = open + 1;
    }
    return open;
}

Pos WorkText::firstPower(Pos first, Pos last) {
    const char* const text = buffer_.data() + start_;
    return FirstOf(noPower_, first, last, len(), [text](Pos from, Pos to) -> Pos {
        const auto* found = static_cast<const char*>(
            std::memchr(text + from - 1, '^', static_cast<std::size_t>(to - from + 1)));
        return found == nullptr ? 0 : found - text + 1;
    });
}

Pos WorkText::firstMultiplicative(Pos first, Pos last) {
    const char* const text = buffer_.data() + start_;
    return FirstOf(noMultiplicative_, first, last, len(), [text](Pos from, Pos to) -> Pos {
        Pos best = 0;
        for (const char c : {'*', '/', '\\'}) {
            // Each character is looked for only up to the best one found so far.
            const Pos end = best != 0 ? best - 1 : to;
            if (end < from) {
                break;
            }
            const auto* found = static_cast<const char*>(
                std::memchr(text + from - 1, c, static_cast<std::size_t>(end - from + 1)));
            best = found == nullptr ? best : found - text + 1;
        }
        return best;
    });
}

void WorkText::learnSplice(Pos from, Pos to, std::string_view with) {
    KeepAcross(noPower_, from, to, with, with.find('^') != std::string_view::npos);
    KeepAcross(noMultiplicative_, from, to, with, HoldsMultiplicative(with));
    const Pos shift = Len(with) - (to - from + 1);
    Pos noOpening =
        noOpeningFrom_ > to + 1 ? noOpeningFrom_ + shift : std::min(noOpeningFrom_, from);
    if (const std::size_t open = with.rfind('('); open != std::string_view::npos) {
        noOpening = std::max(noOpening, from + static_cast<Pos>(open) + 1);
    }
    noOpeningFrom_ = noOpening;
}

void WorkText::splice(std::size_t from, std::size_t to, std::string_view with) {
    const std::size_t leftSize = from;
    const std::size_t rightSize = length_ - to;
    const std::size_t newLength = length_ - (to - from) + with.size();
    const bool moveLeft = leftSize <= rightSize;
    // Where the text starts once the left part has moved to end right before `with`.
    const auto movedStart = static_cast<std::ptrdiff_t>(start_ + to) -
                            static_cast<std::ptrdiff_t>(with.size() + leftSize);
    const bool fits = moveLeft ? movedStart >= static_cast<std::ptrdiff_t>(kPrefixRoom)
                               : start_ + newLength <= buffer_.size();
    if (!fits) {
        makeRoom(from, to, with.size());
        return splice(from, to, with);
    }
    char* const text = buffer_.data() + start_;
    if (moveLeft) {
        char* const moved = buffer_.data() + movedStart;
        std::memmove(moved, text, leftSize);
        start_ = static_cast<std::size_t>(movedStart);
    } else {
        std::memmove(text + from + with.size(), text + to, rightSize);
    }
    std::memcpy(buffer_.data() + start_ + from, with.data(), with.size());
    length_ = newLength;
}

void WorkText::makeRoom(std::size_t from, std::size_t to, std::size_t withSize) {
    const std::size_t newLength = length_ - (to - from) + withSize;
    const std::size_t room = SideRoom(newLength);
    std::vector<char> larger(kPrefixRoom + 2 * room + length_);
    const std::size_t start = kPrefixRoom + room;
    std::copy_n(buffer_.data() + start_, length_, larger.data() + start);
    buffer_.swap(larger);
    start_ = start;
}

} // namespace tavrix::engine
