// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImplicitMultiplication.hpp"

#include "Text.hpp"

namespace tavrix::engine {
namespace {

/// An opening bracket after one of these gets no "*".
bool IsBeforeBracketChar(int c) {
    return c == 'K' || c == '(' || IsOperator(c);
}

/// A closing bracket before one of these gets no "*".
bool IsAfterBracketChar(int c) {
    return c == ')' || IsOperator(c);
}

} // namespace

// One pass over the original text. A "*" put behind a ")" is what the next "(" then sees
// before it, which is why a ")(" junction receives one sign only.
std::string InsertImplicitMultiplication(std::string_view workExpr) {
    const Pos len = Len(workExpr);
    std::string out;
    out.reserve(workExpr.size() + workExpr.size() / 2 + 1);
    for (Pos j = 1; j <= len; ++j) {
        const char c = workExpr[static_cast<std::size_t>(j - 1)];
        const bool visited = j >= 2 && j <= len - 1;
        if (visited && c == '(' && !IsBeforeBracketChar(static_cast<unsigned char>(out.back()))) {
            out += '*';
        }
        out += c;
        if (visited && c == ')' && j >= 3 && !IsAfterBracketChar(At(workExpr, j + 1))) {
            out += '*';
        }
    }
    return out;
}

} // namespace tavrix::engine
