// SPDX-License-Identifier: GPL-3.0-or-later
// FoldSigns: the table of examples, and agreement with the rewrite it stands for (rules
// applied one at a time until none applies) on many random texts, long ones included.

#include "FoldSigns.hpp"

#include "RandomText.hpp"

#include <gtest/gtest.h>
#include <string>

namespace tavrix::engine::test {
namespace {

/// The rewrite rule by rule: "+-" and "-+" lose their "+", "++" loses one "+", "--" becomes
/// "+", always the first occurrence and starting again from the first rule; then a leading
/// "+" goes. After a step, a "+" directly after "(" goes as well.
std::string RuleByRule(std::string t, PlusAfterBracket plus) {
    for (;;) {
        if (const auto at = t.find("+-"); at != std::string::npos) {
            t.erase(at, 1);
        } else if (const auto at2 = t.find("-+"); at2 != std::string::npos) {
            t.erase(at2 + 1, 1);
        } else if (const auto at3 = t.find("++"); at3 != std::string::npos) {
            t.erase(at3, 1);
        } else if (const auto at4 = t.find("--"); at4 != std::string::npos) {
            t.replace(at4, 2, "+");
        } else {
            break;
        }
    }
    if (t.starts_with('+')) {
        t.erase(0, 1);
    }
    if (plus == PlusAfterBracket::Drop) {
        for (auto at = t.find("(+"); at != std::string::npos; at = t.find("(+", at)) {
            t.erase(at + 1, 1);
        }
    }
    return t;
}

struct FoldCase {
    std::string text;
    std::string folded;
};

class FoldSignsTable : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldSignsTable, FoldsEveryRunIntoOneSign) {
    EXPECT_EQ(FoldSigns(GetParam().text, PlusAfterBracket::Keep), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FoldSignsTable,
    testing::Values(FoldCase{"5--3", "5+3"}, FoldCase{"5+-3", "5-3"}, FoldCase{"5-+3", "5-3"},
                    FoldCase{"5++3", "5+3"}, FoldCase{"5-+-3", "5+3"}, FoldCase{"---5", "-5"},
                    FoldCase{"--5", "5"}, FoldCase{"+5", "5"}, FoldCase{"+", ""},
                    FoldCase{"2*-1", "2*-1"}, FoldCase{"", ""}, FoldCase{"(+5)", "(+5)"},
                    FoldCase{"(--5)", "(+5)"}, FoldCase{"++-5", "-5"}, FoldCase{"1+2+3", "1+2+3"}));

TEST(FoldSigns, AfterAStepAlsoDropsPlusAfterBracket) {
    EXPECT_EQ(FoldSigns("(--5)^2", PlusAfterBracket::Drop), "(5)^2");
    EXPECT_EQ(FoldSigns("(+-5)", PlusAfterBracket::Drop), "(-5)");
    EXPECT_EQ(FoldSigns("2*(+5)+(++1)", PlusAfterBracket::Drop), "2*(5)+(1)");
    EXPECT_EQ(FoldSigns("(5)+1", PlusAfterBracket::Drop), "(5)+1");
}

TEST(FoldSigns, AgreesWithTheRuleByRuleRewrite) {
    RandomText random(20240611);
    for (int i = 0; i < 30000; ++i) {
        // Long enough to cross several eight-character words, with runs at their edges.
        const std::string text = random.next("++--(5", i % 3 == 0 ? 60 : 12);
        for (const auto plus : {PlusAfterBracket::Keep, PlusAfterBracket::Drop}) {
            ASSERT_EQ(FoldSigns(text, plus), RuleByRule(text, plus))
                << '"' << text << '"' << (plus == PlusAfterBracket::Drop ? " after a step" : "");
        }
    }
}

TEST(FoldSigns, ReusesTheTargetBuffer) {
    std::string out = "left over from before";
    FoldSignsInto("1+-2", PlusAfterBracket::Drop, out);
    EXPECT_EQ(out, "1-2");
}

} // namespace
} // namespace tavrix::engine::test
