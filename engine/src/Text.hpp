// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an expression by position the way the reduction is reasoned about: positions count
// from 1, and a position outside the text reads as no character at all (kNoChar), which
// belongs to none of the character classes below.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace tavrix::engine {

/// A 1-based position in an expression; 0 and Len + 1 lie just outside it.
using Pos = std::ptrdiff_t;

inline constexpr int kNoChar = -1;

inline Pos Len(std::string_view t) {
    return static_cast<Pos>(t.size());
}

/// The character at position p as an unsigned byte value, or kNoChar outside the text.
inline int At(std::string_view t, Pos p) {
    return p >= 1 && p <= Len(t) ? static_cast<unsigned char>(t[static_cast<std::size_t>(p - 1)])
                                 : kNoChar;
}

/// The characters from position `from` to position `to`, both included, of those inside the
/// text; empty if there are none.
inline std::string_view Span(std::string_view t, Pos from, Pos to) {
    from = std::max<Pos>(from, 1);
    to = std::min(to, Len(t));
    if (to < from) {
        return {};
    }
    return t.substr(static_cast<std::size_t>(from - 1), static_cast<std::size_t>(to - from + 1));
}

inline bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}
inline bool IsSign(int c) {
    return c == '+' || c == '-';
}
inline bool IsMultiplicative(int c) {
    return c == '*' || c == '/' || c == '\\';
}
inline bool IsOperator(int c) {
    return IsSign(c) || IsMultiplicative(c) || c == '^';
}

/// The characters an operand is read from: digits, the decimal comma and a leading minus.
inline bool IsNumberChar(int c) {
    return IsDigit(c) || c == ',' || c == '-';
}

/// A sign between "E" and a digit is the exponent's sign of a number such as 1E-05, which is
/// how a tiny result is written back into the expression, so it is never an operation.
inline bool IsExponentSign(std::string_view t, Pos p) {
    return IsSign(At(t, p)) && At(t, p - 1) == 'E' && IsDigit(At(t, p + 1));
}

/// Whether the operator character at p is an operation the reduction may choose: neither an
/// exponent's sign nor a minus directly after "(", which is the sign of the number after it.
inline bool ActsAsOperator(std::string_view t, Pos p) {
    const int c = At(t, p);
    if (!IsOperator(c) || IsExponentSign(t, p)) {
        return false;
    }
    return !(c == '-' && At(t, p - 1) == '(');
}

} // namespace tavrix::engine
