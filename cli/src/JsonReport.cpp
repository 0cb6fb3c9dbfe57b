// SPDX-License-Identifier: GPL-3.0-or-later
#include <ostream>
#include <string>
#include <tavrix/cli/JsonReport.hpp>
#include <tavrix/cli/JsonString.hpp>

namespace tavrix::cli {

// Writes one run as a single-line JSON object while the run goes on. The constructor opens the
// object, remainders go straight to the stream, and finished() closes it. Actions and changes
// belong to later arrays, so they wait in strings as ready-made JSON until then. listsEmptied()
// has to come before finished() to be recorded, and the remainders array must be open before the
// first remainder.
std::string_view EndingName(engine::Ending ending) {
    switch (ending) {
    case engine::Ending::Answer:
        return "answer";
    case engine::Ending::Check:
        return "check";
    case engine::Ending::Message:
        return "message";
    case engine::Ending::Internal:
        return "internal";
    }
    return "internal";
}

JsonReport::JsonReport(std::ostream& out, std::string_view expression) : out_(out) {
    out_ << R"({"expression":)";
    WriteJsonString(out_, expression);
}

void JsonReport::listsEmptied() {
    openLists(true);
}

void JsonReport::action(std::string_view line) {
    // Each held item begins with its comma, and finished() skips the first byte: ,"a","b" is
    // written as "a","b".
    heldActions_ += ',';
    AppendJsonString(heldActions_, line);
}

void JsonReport::remainder(std::string_view line) {
    if (anyRemainder_) {
        out_.put(',');
    }
    anyRemainder_ = true;
    WriteJsonString(out_, line);
}

void JsonReport::stepChanged(const engine::StepChange& change) {
    const auto pair = [this](const engine::TextSpan& span) {
        heldChanges_ += '[';
        heldChanges_ += std::to_string(span.start);
        heldChanges_ += ',';
        heldChanges_ += std::to_string(span.length);
        heldChanges_ += ']';
    };
    // A change from start 0, length 3 to start 0, length 1 is held as
    // ,{"replaced":[0,3],"written":[0,1]}.
    heldChanges_ += R"(,{"replaced":)";
    pair(change.replaced);
    heldChanges_ += R"(,"written":)";
    pair(change.written);
    heldChanges_ += '}';
}

void JsonReport::finished(const engine::RunEnd& end) {
    // A failed bracket check comes without listsEmptied(): the window keeps its lists.
    openLists(false);
    out_ << R"(],"actions":[)";
    if (!heldActions_.empty()) {
        out_.write(heldActions_.data() + 1, static_cast<std::streamsize>(heldActions_.size() - 1));
    }
    // Swapping with an empty string gives the memory back, where clear() could keep it.
    std::string().swap(heldActions_);
    out_ << R"(],"ending":")" << EndingName(end.ending) << R"(","answer_line":)";
    WriteJsonString(out_, end.answerLine);
    out_ << R"(,"caret":)";
    if (end.ending == engine::Ending::Check) {
        out_ << end.caret;
    } else {
        out_ << "null";
    }
    out_ << R"(,"changes":[)";
    if (!heldChanges_.empty()) {
        out_.write(heldChanges_.data() + 1, static_cast<std::streamsize>(heldChanges_.size() - 1));
    }
    std::string().swap(heldChanges_);
    out_ << "]}\n";
}

void JsonReport::openLists(bool emptied) {
    // Only the first call writes: after listsEmptied(), the false passed by finished() has no
    // effect.
    if (!listsOpen_) {
        out_ << R"(,"lists_emptied":)" << (emptied ? "true" : "false") << R"(,"remainders":[)";
        listsOpen_ = true;
    }
}

} // namespace tavrix::cli
