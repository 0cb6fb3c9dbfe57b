#include "OperatorSearch.hpp"

#include <algorithm>
#include <optional>

namespace tavrix::engine {
namespace {

using Kind = NextOperation::Kind;

constexpr auto kNotFound = std::string_view::npos;

NextOperation Arithmetic(Pos at) {
    return {Kind::Arithmetic, at, 0};
}

/// Offset of the first "*", "/" or "\" in `t`, each searched only up to the best so far.
std::size_t FirstMultiplicative(std::string_view t) {
    std::size_t best = kNotFound;
    for (const char c : {'*', '/', '\\'}) {
        const std::size_t found = t.substr(0, best).find(c);
        best = std::min(best, found);
    }
    return best;
}

} // namespace

NextOperation ChooseOperator(std::string_view w, Pos first, Pos last) {
    const std::string_view text = Span(w, first, last);
    if (const std::size_t power = text.find('^'); power != kNotFound && power >= 1) {
        return Arithmetic(first + static_cast<Pos>(power));
    }
    const Pos from = first + 1; // the visit runs over positions 2..m-1 of the search text
    const Pos to = last - 1;
    if (const std::size_t mul = FirstMultiplicative(Span(w, from, to)); mul != kNotFound) {
        return Arithmetic(from + static_cast<Pos>(mul));
    }
    for (Pos i = from; i <= to; ++i) {
        if (IsSign(At(w, i)) && ActsAsOperator(w, i)) {
            return Arithmetic(i);
        }
    }
    return {};
}

namespace {

/// The first operator from position `from` to `to`, or `to` + 1 if there is none.
Pos FirstOperator(std::string_view w, Pos from, Pos to) {
    for (Pos i = from; i <= to; ++i) {
        if (ActsAsOperator(w, i)) {
            return i;
        }
    }
    return to + 1;
}

/// The group from "(" at g to ")" at h, whose first operator at its second character or
/// later stands at `firstOperator`: what the search does with it, or nothing to pass it over.
std::optional<NextOperation> VisitGroup(std::string_view w, Pos g, Pos h, Pos firstOperator) {
    if (firstOperator <= h - 1) {
        return ChooseOperator(w, g + 1, h - 1);
    }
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
        return ChooseOperator(w, g + 1, Len(w));
    }
    return std::nullopt;
}

} // namespace

NextOperation OperatorSearch::find(std::string_view w) {
    const Pos len = Len(w);
    const std::size_t rightmost = len >= 2 ? w.rfind('(', static_cast<std::size_t>(len - 2))
                                           : kNotFound; // a "(" at Len is never visited
    if (rightmost == kNotFound) {
        return ChooseOperator(w, 1, len);
    }
    // The rightmost group pairs with the first ")" after it and is most often the one taken,
    // so it is tried first without reading the text right of it.
    const Pos g = static_cast<Pos>(rightmost) + 1;
    const std::size_t close = w.find(')', rightmost);
    if (close == kNotFound) {
        return {Kind::Unpaired, g, 0};
    }
    const Pos h = static_cast<Pos>(close) + 1;
    if (auto taken = VisitGroup(w, g, h, FirstOperator(w, g + 2, h - 1))) {
        return *taken;
    }
    return searchPassingOverGroups(w);
}

NextOperation OperatorSearch::searchPassingOverGroups(std::string_view w) {
    const Pos len = Len(w);
    // Unpaired ")" met so far, innermost on top. Every ")" may be pushed, so the stack is
    // sized once and the loop below pushes without a branch.
    closers_.resize(static_cast<std::size_t>(len) + 1);
    std::size_t top = 0;
    // The two leftmost operators right of the visit: a group's first character is no
    // operator position, so the test needs the second when the first stands there.
    Pos nearest = len + 1;
    Pos second = len + 1;
    for (Pos i = len; i >= 1; --i) {
        const char c = w[static_cast<std::size_t>(i - 1)];
        if (c == '(' && i <= len - 1) {
            if (top == 0) {
                return {Kind::Unpaired, i, 0};
            }
            const Pos h = closers_[--top];
            if (auto taken = VisitGroup(w, i, h, nearest >= i + 2 ? nearest : second)) {
                return *taken;
            }
            continue;
        }
        closers_[top] = i;
        top += c == ')' ? 1 : 0;
        const bool acts = IsOperator(static_cast<unsigned char>(c)) && ActsAsOperator(w, i);
        second = acts ? nearest : second;
        nearest = acts ? i : nearest;
    }
    return ChooseOperator(w, 1, len);
}

} // namespace tavrix::engine
