#include "StepLines.hpp"

#include "NumberText.hpp"

namespace tavrix::engine {
namespace {

std::string StepLabel(int step, StepKind kind) {
    std::string label = " " + std::to_string(step) + ")";
    if (kind == StepKind::Root) {
        label += ' ';
    }
    return label;
}

} // namespace

std::string ArithmeticActionLine(int step, float left, char op, float right, float result) {
    std::string line = StepLabel(step, StepKind::Arithmetic);
    line += BlankSignedText(left);
    line += op;
    line += LocaleText(right);
    line += "= ";
    line += LocaleText(result);
    return line;
}

std::string RootActionLine(int step, std::string_view root, std::string_view rootText) {
    std::string line = StepLabel(step, StepKind::Root);
    line += root;
    line += '=';
    line += rootText;
    return line;
}

std::string RemainderLine(int step, StepKind kind, std::string_view workExpr) {
    const std::string label = StepLabel(step, kind);
    std::string line;
    line.reserve(label.size() + 1 + workExpr.size());
    line += label;
    line += ' ';
    line += workExpr;
    return line;
}

} // namespace tavrix::engine
