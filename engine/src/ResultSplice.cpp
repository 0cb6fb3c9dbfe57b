// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultSplice.hpp"

#include "NumberText.hpp"

namespace tavrix::engine {
namespace {

/// After these a result needs no "+" to stay apart from the left part. After anything else
/// (a digit or ")" whose minus went to the left operand, as in 5-0*3, or a minus that stayed,
/// as in 5-1^2) it needs one; a "+" after a minus then folds away.
bool TakesResultWithoutPlus(int c) {
    return c == '+' || IsMultiplicative(c) || c == '^';
}

} // namespace

Splice PlaceResult(std::string_view w, Pos leftEnd, Pos rightStart, float result) {
    Splice splice{leftEnd, rightStart, LocaleText(result)};
    const int last = At(w, leftEnd); // kNoChar for an empty left part
    const bool groupResult = last == '(' && At(w, rightStart) == ')' && At(w, leftEnd - 1) != 'K';
    const int before = groupResult ? At(w, leftEnd - 1) : last;
    const int after = groupResult ? At(w, rightStart + 1) : At(w, rightStart);
    const bool keepApart = after == '^' && (result < 0 || IsSign(before));
    if (groupResult && !keepApart) {
        --splice.leftEnd;
        ++splice.rightStart;
    } else if (!groupResult && keepApart) {
        splice.text = "(" + splice.text + ")";
    }
    if (last != '(' && last != kNoChar && result >= 0 && !TakesResultWithoutPlus(last)) {
        splice.text.insert(0, 1, '+');
    }
    return splice;
}

} // namespace tavrix::engine
