// SPDX-License-Identifier: GPL-3.0-or-later
#include "OperatorSearch.hpp"

#include <cstring>
#include <optional>

namespace tavrix::engine {
namespace {

using Kind = NextOperation::Kind;

NextOperation Arithmetic(Pos at) {
    return {Kind::Arithmetic, at, 0};
}

/// The operator choice in the search text at positions first..last of the text.
NextOperation ChooseOperator(WorkText& text, Pos first, Pos last) {
    if (const Pos power = text.firstPower(first, last); power != 0 && power >= first + 1) {
        return Arithmetic(power);
    }
    const Pos from = first + 1; // the visit runs over positions 2..m-1 of the search text
    const Pos to = last - 1;
    if (const Pos product = text.firstMultiplicative(from, to); product != 0) {
        return Arithmetic(product);
    }
    const std::string_view w = text.view();
    for (Pos i = from; i <= to; ++i) {
        if (IsSign(At(w, i)) && ActsAsOperator(w, i)) {
            return Arithmetic(i);
        }
    }
    return {};
}

/// The group from "(" at g to ")" at h, whose first operator at its second character or
/// later stands at `firstOperator`: what the search does with it, or nothing to pass it over.
std::optional<NextOperation> VisitGroup(WorkText& text, Pos g, Pos h, Pos firstOperator) {
    if (firstOperator <= h - 1) {
        return ChooseOperator(text, g + 1, h - 1);
    }
    const std::string_view w = text.view();
    if (At(w, h + 1) == ')') {
        if (At(w, g - 1) == '(') {
            return NextOperation{Kind::DoubledBrackets, g, h};
        }
        if (At(w, g - 1) == '-' && At(w, g - 2) == '(') {
            return NextOperation{Kind::NegatedBrackets, g, h};
        }
    }
    if (g == 1) {
        return std::nullopt; // nothing stands before the bracket
    }
    if (At(w, g - 1) == 'K') {
        return NextOperation{Kind::Root, g, h};
    }
    // A "^" after the group is next, unless one before it is: powers go from left to right.
    if (At(w, h + 1) == '^' && At(w, g - 1) != '^') {
        return ChooseOperator(text, g + 1, Len(w));
    }
    return std::nullopt;
}

/// The first ")" at positions from..to, or 0.
Pos FirstClosing(std::string_view w, Pos from, Pos to) {
    const void* found =
        std::memchr(w.data() + from - 1, ')', static_cast<std::size_t>(to - from + 1));
    return found == nullptr ? 0 : static_cast<const char*>(found) - w.data() + 1;
}

} // namespace

// Every "(" right of the leftmost group passed over has been visited, and its group either
// passed over or enclosed by one passed over since. So the ")" of the next "(" leftwards is
// the first one met outside those groups, which are stepped over whole: each character is
// read once at most, and a group passed over stays so until a rewrite comes near it. A group
// passed over holds no operator past its first character, so only that character of each
// one stepped over can be the new group's operator.
NextOperation FindNextOperation(WorkText& text) {
    const std::string_view w = text.view();
    const Pos len = Len(w);
    // A "(" at Len is never visited.
    const Pos below = text.hasPassedGroups() ? text.leftmostPassedGroup().open : len;
    for (Pos g = text.lastOpening(below - 1); g != 0; g = text.lastOpening(g - 1)) {
        Pos firstOperator = 0;
        Pos h = 0;
        for (Pos i = g + 1; h == 0;) {
            const Pos segmentEnd =
                text.hasPassedGroups() ? text.leftmostPassedGroup().open - 1 : len;
            for (; i <= segmentEnd && firstOperator == 0; ++i) {
                if (w[static_cast<std::size_t>(i - 1)] == ')') {
                    h = i;
                    break;
                }
                if (i >= g + 2 && ActsAsOperator(w, i)) {
                    firstOperator = i;
                }
            }
            if (h == 0 && i <= segmentEnd) { // only the ")" is still wanted
                h = FirstClosing(w, i, segmentEnd);
                i = segmentEnd + 1;
            }
            if (h != 0) {
                break;
            }
            if (!text.hasPassedGroups()) {
                return {Kind::Unpaired, g, 0};
            }
            const Group inner = text.leftmostPassedGroup();
            text.forgetLeftmostPassedGroup();
            if (firstOperator == 0 && inner.open + 1 >= g + 2 &&
                ActsAsOperator(w, inner.open + 1)) {
                firstOperator = inner.open + 1;
            }
            i = inner.close + 1;
        }
        if (auto taken = VisitGroup(text, g, h, firstOperator != 0 ? firstOperator : h + 1)) {
            return *taken;
        }
        text.passGroup({g, h});
    }
    return ChooseOperator(text, 1, len);
}

} // namespace tavrix::engine
