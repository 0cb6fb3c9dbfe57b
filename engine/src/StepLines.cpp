// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepLines.hpp"

#include "NumberText.hpp"

#include <charconv>

namespace tavrix::engine {
namespace {

void WriteStepLabel(int step, StepKind kind, std::string& out) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, step);
    // assign() discards the previous line, so `root` and `rootText` must not point into `out`:
    // they are appended after this.
    out.assign(1, ' ');
    out.append(digits, written.ptr);
    out += ')';
    if (kind == StepKind::Root) {
        out += ' ';
    }
}

} // namespace

void WriteArithmeticActionLine(int step, float left, char op, float right, float result,
                               std::string& out) {
    WriteStepLabel(step, StepKind::Arithmetic, out);
    // An arithmetic label ends at ")", so the left operand brings its own blank or minus: " 1)
    // 3*4= 12", but " 1)-3*4= -12".
    out += BlankSignedText(left);
    out += op;
    out += LocaleText(right);
    out += "= ";
    out += LocaleText(result);
}

void WriteRootActionLine(int step, std::string_view root, std::string_view rootText,
                         std::string& out) {
    WriteStepLabel(step, StepKind::Root, out);
    out += root;
    out += '=';
    out += rootText;
}

// The caller places this directly before WorkExpr, so it must fit WorkText's prefix room: at most
// 14 characters for a ten-digit step.
void WriteRemainderPrefix(int step, StepKind kind, std::string& out) {
    WriteStepLabel(step, kind, out);
    out += ' ';
}

} // namespace tavrix::engine
