// SPDX-License-Identifier: GPL-3.0-or-later
#include "Checks.hpp"

#include "Text.hpp"

#include <tavrix/engine/Texts.hpp>

namespace tavrix::engine {
namespace {

CheckFailure Fail(std::string_view message, Pos caret) {
    return {message, static_cast<int>(caret)};
}

bool IsLeadingOperation(int c) {
    return IsOperator(c) && c != '-';
}

/// The tests made at one position of the character scan, in their order.
std::optional<CheckFailure> CheckPosition(std::string_view t, Pos p) {
    const Pos len = Len(t);
    const int c = At(t, p);
    const int next = At(t, p + 1);
    // Runs of signs are already folded, so this catches pairs such as 5*-3 (caret 2); a negative
    // operand there needs brackets.
    if (p <= len - 1 && IsOperator(c) && IsOperator(next)) {
        return Fail(text::kTwoOperations, p);
    }
    const int before = At(t, p - 1);
    // The caret goes to the character before the operation: (--5) arrives folded as (+5), fails at
    // p = 2 and reports 1.
    if (p >= 2 && p <= len - 1 && IsLeadingOperation(c) && (before == '=' || before == '(')) {
        return Fail(text::kNoNumber, p - 1);
    }
    if (p <= len - 1 && IsOperator(c) && (next == '=' || next == ')')) {
        return Fail(text::kNoNumber, p);
    }
    // This test has no upper bound on p, so a K as the last character is tested too.
    if (c == 'K' && next != '(') {
        return Fail(text::kRootNeedsBracket, p);
    }
    return std::nullopt;
}

/// An "E" reads as the exponent of a number only when written as a number's end (a digit or
/// ","), "E", a sign and a digit, the way a tiny result is written back; the exponent's digits
/// then end the number, so a "," or another "E" right after them has no reading either. The
/// caret goes before the first character that breaks the form.
std::optional<CheckFailure> CheckExponents(std::string_view t) {
    const Pos len = Len(t);
    for (Pos p = 1; p <= len; ++p) {
        if (At(t, p) != 'E') {
            continue;
        }
        const int before = At(t, p - 1);
        if (!(IsDigit(before) || before == ',') || !IsSign(At(t, p + 1)) ||
            !IsDigit(At(t, p + 2))) {
            return Fail(text::kNotANumber, p - 1);
        }
        Pos last = p + 2;
        while (IsDigit(At(t, last + 1))) {
            ++last;
        }
        if (At(t, last + 1) == ',' || At(t, last + 1) == 'E') {
            return Fail(text::kNotANumber, last);
        }
        p = last;
    }
    return std::nullopt;
}

} // namespace

std::optional<CheckFailure> CheckBrackets(std::string_view text) {
    Pos opened = 0;
    Pos closed = 0;
    for (const char c : text) {
        opened += c == '(' ? 1 : 0;
        closed += c == ')' ? 1 : 0;
        // Compared after each character, because equal totals alone would let )( through.
        if (closed > opened) {
            return Fail(text::kNoOpeningBracket, 0);
        }
    }
    if (opened > closed) {
        return Fail(text::kNoClosingBracket, Len(text));
    }
    if (const auto pair = text.find("()"); pair != std::string_view::npos) {
        // find counts from 0 and carets from 1: in 2+() the pair is at index 2 and the caret is 3.
        return Fail(text::kEmptyBrackets, static_cast<Pos>(pair) + 1);
    }
    return std::nullopt;
}

std::optional<CheckFailure> CheckOperations(std::string_view folded) {
    if (folded.empty() || IsLeadingOperation(At(folded, 1))) {
        return Fail(text::kNoNumber, 0);
    }
    const Pos len = Len(folded);
    for (Pos p = 1; p <= len; ++p) {
        if (auto failure = CheckPosition(folded, p)) {
            return failure;
        }
    }
    if (IsOperator(At(folded, len))) {
        return Fail(text::kNoNumber, len);
    }
    return CheckExponents(folded);
}

} // namespace tavrix::engine
