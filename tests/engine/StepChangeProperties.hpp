// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every step's change must satisfy, whatever the text; the engine tests and the fuzz
// target both check it.
//
//   - The text before the step with its replaced span swapped for the written text is the
//     text after it, once both are brought to the same form: blanks out, signs folded, the
//     unwritten "*" put in, and a second pair of brackets around a number dropped, as the
//     reduction does without a row. Not for a text the reduction cannot read whole (an
//     "E" outside an exponent, a byte no expression holds): it may take half of a pair.
//   - The written text, without a leading "*", a leading sign and brackets around it, is the
//     action line's result without its sign.
//   - The replaced span holds the action line's operator, or the "K" of a root step.
//
// The forms are stated here on their own, plainly, rather than taken from the engine.

#include <cstddef>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>

namespace tavrix::engine::test {

namespace changes {

inline bool IsSign(char c) {
    return c == '+' || c == '-';
}

inline bool IsOperator(char c) {
    return IsSign(c) || c == '*' || c == '/' || c == '\\' || c == '^';
}

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Blanks out; each run of signs one sign, "-" for an odd count of minus signs, and a "+"
/// at the start or after "(" dropped.
inline std::string Folded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (!IsSign(text[i])) {
            out += text[i++];
        } else {
            bool minus = false;
            for (; i < text.size() && (IsSign(text[i]) || text[i] == ' '); ++i) {
                minus ^= text[i] == '-';
            }
            if (minus) {
                out += '-';
            } else if (!out.empty() && out.back() != '(') {
                out += '+';
            }
        }
    }
    return out;
}

/// A "*" where a bracket touches a number, a root or another group: 2(3) is 2*(3).
inline std::string WithProducts(std::string_view text) {
    std::string out;
    const std::size_t n = text.size();
    for (std::size_t j = 0; j < n; ++j) {
        const char c = text[j];
        const bool inner = j >= 1 && j + 2 <= n;
        if (inner && c == '(' && out.back() != 'K' && out.back() != '(' &&
            !IsOperator(out.back())) {
            out += '*';
        }
        out += c;
        if (inner && c == ')' && j >= 2 && text[j + 1] != ')' && !IsOperator(text[j + 1])) {
            out += '*';
        }
    }
    return out;
}

/// Whether a group's text is a single number: no operator after its first character, the
/// sign of an exponent (1E-05) aside.
inline bool IsSingleNumber(std::string_view group) {
    for (std::size_t i = 1; i < group.size(); ++i) {
        const bool exponentSign = IsSign(group[i]) && group[i - 1] == 'E' && i + 1 < group.size() &&
                                  IsDigit(group[i + 1]);
        if (IsOperator(group[i]) && !exponentSign) {
            return false;
        }
    }
    return !group.empty();
}

/// ((5)) as (5), and (-(5)) as (-5), over and over.
inline std::string WithoutDoubledBrackets(std::string text) {
    std::size_t open = 0;
    while ((open = text.find('(', open)) != std::string::npos) {
        const std::size_t close = text.find_first_of("()", open + 1);
        if (close == std::string::npos) {
            break;
        }
        const std::string group = text.substr(open + 1, close - open - 1);
        const bool closedTwice = text[close] == ')' && close + 1 < text.size() &&
                                 text[close + 1] == ')' && IsSingleNumber(group);
        if (closedTwice && open >= 1 && text[open - 1] == '(') {
            text.erase(close + 1, 1);
            text.erase(open - 1, 1);
            open = open >= 3 ? open - 3 : 0;
        } else if (closedTwice && open >= 2 && text[open - 1] == '-' && text[open - 2] == '(') {
            text.replace(open - 2, close + 3 - open, Folded("(-" + group));
            open = open >= 4 ? open - 4 : 0;
        } else {
            ++open;
        }
    }
    return text;
}

/// Whether the reduction can read `text` for what it is: only expression characters, each
/// "E" inside a number's exponent (1E-05), and brackets that pair up. Others are texts the
/// checks could not see through; the reduction may take half of a bracket pair in them.
inline bool ReadsWhole(std::string_view text) {
    long depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'E' && !(i >= 1 && IsDigit(text[i - 1]) && i + 2 < text.size() &&
                          IsSign(text[i + 1]) && IsDigit(text[i + 2]))) {
            return false;
        }
        if (std::string_view("0123456789,^-+*()/\\KE ").find(c) == std::string_view::npos) {
            return false;
        }
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        if (depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

inline std::string SameForm(std::string_view text) {
    return WithoutDoubledBrackets(WithProducts(Folded(text)));
}

/// What stands after the first ")" of a line: the step label is " k)".
inline std::string_view AfterLabel(std::string_view line) {
    const std::size_t close = line.find(')');
    return close == std::string_view::npos ? line : line.substr(close + 1);
}

/// The result an action line ends with, without blanks and without its sign.
inline std::string_view UnsignedResult(std::string_view actionLine) {
    std::string_view result = actionLine.substr(actionLine.rfind('=') + 1);
    while (!result.empty() && (result.front() == ' ' || result.front() == '-')) {
        result.remove_prefix(1);
    }
    return result;
}

/// An arithmetic action line's operator: after the blank-signed left operand, the first
/// operator that is no exponent's sign.
inline char OperatorOf(std::string_view actionLine) {
    const std::string_view body = AfterLabel(actionLine);
    for (std::size_t i = 1; i < body.size(); ++i) {
        if (IsOperator(body[i]) && body[i - 1] != 'E') {
            return body[i];
        }
    }
    return '\0';
}

} // namespace changes

/// The expression of a remainder line: without its label and the blanks after it.
inline std::string_view RowExpression(std::string_view remainderLine) {
    std::string_view rest = changes::AfterLabel(remainderLine);
    while (!rest.empty() && rest.front() == ' ') {
        rest.remove_prefix(1);
    }
    return rest;
}

/// The property that `change` breaks, or nullptr. `before` is the row above, or the given
/// text for step 1; `after` is the step's own row, both without their labels.
inline const char* StepChangeFault(std::string_view before, std::string_view after,
                                   std::string_view actionLine, const StepChange& change,
                                   bool firstStep) {
    using namespace changes;
    const TextSpan replaced = change.replaced;
    const TextSpan written = change.written;
    if (replaced.start > before.size() || replaced.length > before.size() - replaced.start) {
        return "the replaced span lies inside the text before the step";
    }
    if (written.start > after.size() || written.length > after.size() - written.start) {
        return "the written span lies inside the text after the step";
    }
    const std::string_view writtenText = after.substr(written.start, written.length);
    const std::string afterForm = SameForm(after);
    bool swapsToAfter = false;
    // In the given text a "*" the run put in belongs to no span: next to the written text
    // it may stand in the text after without standing in either.
    for (int star = 0; star < (firstStep ? 4 : 1) && !swapsToAfter; ++star) {
        std::string swapped(before.substr(0, replaced.start));
        swapped += (star & 1) != 0 ? "*" : "";
        swapped += writtenText;
        swapped += (star & 2) != 0 ? "*" : "";
        swapped += before.substr(replaced.start + replaced.length);
        swapsToAfter = SameForm(swapped) == afterForm;
    }
    if (!swapsToAfter && ReadsWhole(before) && ReadsWhole(after)) {
        return "the written text in place of the replaced one gives the text after";
    }
    std::string_view core = writtenText;
    if (core.starts_with('*')) {
        core.remove_prefix(1);
    }
    if (!core.empty() && IsSign(core.front())) {
        core.remove_prefix(1);
    }
    if (core.size() >= 2 && core.front() == '(' && core.back() == ')') {
        core = core.substr(1, core.size() - 2); // a negative result kept apart before "^"
    }
    if (!core.empty() && core.front() == '-') {
        core.remove_prefix(1);
    }
    if (core != UnsignedResult(actionLine)) {
        return "the written text is the step's result";
    }
    const std::string_view replacedText = before.substr(replaced.start, replaced.length);
    // Step 1 counts in the text as typed, where a "+" may still be two minus signs and a
    // "*" not yet written.
    const std::string operation = firstStep ? SameForm(replacedText) : std::string(replacedText);
    const bool root = AfterLabel(actionLine).starts_with(" K(");
    const char op = root ? 'K' : OperatorOf(actionLine);
    if (op == '\0' || operation.find(op) == std::string::npos) {
        return "the replaced span holds the step's operator or root";
    }
    return nullptr;
}

} // namespace tavrix::engine::test
