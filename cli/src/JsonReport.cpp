#include <nlohmann/json.hpp>
#include <tavrix/cli/JsonReport.hpp>

namespace tavrix::cli {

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

std::string JsonReport(std::string_view expression, const engine::CalcRun& run) {
    // ordered_json keeps the keys in the order a reader expects them.
    nlohmann::ordered_json object;
    object["expression"] = expression;
    object["ending"] = EndingName(run.ending);
    object["answer_line"] = run.answerLine;
    object["caret"] = run.ending == engine::Ending::Check ? nlohmann::ordered_json(run.caret)
                                                          : nlohmann::ordered_json(nullptr);
    object["lists_emptied"] = run.listsEmptied;
    object["actions"] = run.actions;
    object["remainders"] = run.remainders;
    return object.dump(-1, ' ', false);
}

} // namespace tavrix::cli
