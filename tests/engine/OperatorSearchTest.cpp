// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the next operation, against a plain statement of the rule: visit the "(" from
// the right, find each group's ")" by counting nesting, look through the group's text for an
// operator. The engine does all of this in one pass; both must agree on every text.

#include "OperatorSearch.hpp"

#include "FoldSigns.hpp"
#include "RandomText.hpp"
#include "Text.hpp"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>

namespace tavrix::engine {

// Declared in the namespace of NextOperation, not in the test namespace, so that
// argument-dependent lookup finds it from inside the GoogleTest macros. The same holds for the
// output operator below.
bool operator==(const NextOperation& a, const NextOperation& b) {
    return a.kind == b.kind && a.at == b.at && a.close == b.close;
}

// The names are picked by the numeric value of kind, so their order must follow the enumerators of
// Kind; a new kind needs its name at the same place.
std::ostream& operator<<(std::ostream& out, const NextOperation& n) {
    static const char* const kKinds[] = {"Arithmetic",      "Root", "DoubledBrackets",
                                         "NegatedBrackets", "None", "Unpaired"};
    return out << kKinds[static_cast<int>(n.kind)] << " at " << n.at << " close " << n.close;
}

namespace test {
namespace {

using Kind = NextOperation::Kind;

// Chooses within positions first to last, both included. The first "^" wins over all else if a
// character of the range stands before it. If it stands at first itself, later ones are not tried
// and the search goes on with the other operators.
NextOperation PlainChoice(std::string_view w, Pos first, Pos last) {
    for (Pos k = first; k <= last; ++k) {
        if (At(w, k) == '^') {
            if (k >= first + 1) {
                return {Kind::Arithmetic, k, 0};
            }
            break; // only the first "^" counts
        }
    }
    // Zero means no sign found yet, as positions count from 1. The ends of the range are left out,
    // so an operator has a character on each side. A multiplicative sign returns at once, while
    // the first additive one has to wait for the end: "1+6/3*2" remembers 2 but returns 4.
    Pos remembered = 0;
    for (Pos k = first + 1; k <= last - 1; ++k) {
        const int c = At(w, k);
        if (c == '*' || c == '/' || c == '\\') {
            return {Kind::Arithmetic, k, 0};
        }
        if (remembered == 0 && IsSign(c) && ActsAsOperator(w, k)) {
            remembered = k;
        }
    }
    return remembered != 0 ? NextOperation{Kind::Arithmetic, remembered, 0} : NextOperation{};
}

// open must be the position of a "(", which brings the depth to 1 at once; the first return to 0
// is its partner. A result of 0 means that the bracket is never closed.
Pos PairingClose(std::string_view w, Pos open) {
    int depth = 0;
    for (Pos k = open; k <= Len(w); ++k) {
        depth += At(w, k) == '(' ? 1 : At(w, k) == ')' ? -1 : 0;
        if (depth == 0) {
            return k;
        }
    }
    return 0;
}

// Going from the right meets a nested "(" before the one around it, so inner groups are decided
// first. In "(1+2)*(3+4)" the bracket at 7 closes at 11, and the choice within 8 to 10 gives the
// "+" at 9.
NextOperation PlainSearch(std::string_view w) {
    for (Pos g = Len(w) - 1; g >= 1; --g) {
        if (At(w, g) != '(') {
            continue;
        }
        const Pos h = PairingClose(w, g);
        if (h == 0) {
            return {Kind::Unpaired, g, 0};
        }
        // Starts at g + 2 because a minus right after "(" is the sign of a number and no
        // operation. One operator anywhere is enough to settle on this group; which one comes
        // first is left to PlainChoice.
        for (Pos k = g + 2; k <= h - 1; ++k) {
            if (ActsAsOperator(w, k)) {
                return PlainChoice(w, g + 1, h - 1);
            }
        }
        // From here on the group holds no operator. This test stands before the one for a root, so
        // "K((2))" first gives the doubled pair 3 to 5 and not a root.
        if (At(w, h + 1) == ')' && At(w, g - 1) == '(') {
            return {Kind::DoubledBrackets, g, h};
        }
        if (At(w, h + 1) == ')' && At(w, g - 1) == '-' && At(w, g - 2) == '(') {
            return {Kind::NegatedBrackets, g, h};
        }
        // Nothing stands before position 1, so neither a root nor a "^" can precede the group; the
        // loop ends and the whole text is searched.
        if (g == 1) {
            continue;
        }
        if (At(w, g - 1) == 'K') {
            return {Kind::Root, g, h};
        }
        // The range runs from inside the bracket to the end of the text, so the "^" after ")" is
        // the first one in it: "3*(2)^2" gives 6. With a "^" before the bracket, as in "2^(2)^3",
        // the group is passed over and the whole text gives the earlier "^" at 2.
        if (At(w, h + 1) == '^' && At(w, g - 1) != '^') {
            return PlainChoice(w, g + 1, Len(w));
        }
    }
    return PlainChoice(w, 1, Len(w));
}

TEST(OperatorSearch, AgreesWithThePlainStatementOfTheRule) {
    RandomText random(99);
    for (int i = 0; i < 60000; ++i) {
        const std::string text = random.next("((())12-+*/\\^^KE", 24);
        WorkText work(text);
        ASSERT_EQ(FindNextOperation(work), PlainSearch(text)) << '"' << text << '"';
    }
}

// The groups one search passed over serve the next one, as far as the rewrite between them
// left them alone; whatever the rewrite was, the answer is the plain search's.
TEST(OperatorSearch, AgreesAfterEveryRewrite) {
    // Texts and edits come from two separate generators with fixed seeds, so a failure repeats on
    // each run.
    RandomText random(7);
    std::mt19937 pick(7);
    const char* const kPieces[] = {"5", "(1)", "(-2)", "+3", "-", "*", "^2", "(", ")", ""};
    for (int i = 0; i < 3000; ++i) {
        std::string history = FoldSigns(random.next("((()))12-+*/^^K", 40), PlusAfterBracket::Drop);
        // One WorkText lives through all twenty steps, because a fresh one per step would carry
        // nothing over from earlier searches.
        WorkText work(history);
        for (int step = 0; step < 20; ++step) {
            const std::string text(work.view());
            ASSERT_EQ(FindNextOperation(work), PlainSearch(text))
                << '"' << text << "\" after " << history;
            // from may be one past the end, which appends, and to may be from - 1, an empty range
            // that only inserts. The upper end is cut to the text's length when the replacement is
            // made, while the history notes it uncut.
            const Pos from = std::uniform_int_distribution<Pos>(1, Len(text) + 1)(pick);
            const Pos to = from - 1 + std::uniform_int_distribution<Pos>(0, 4)(pick);
            // The bounds 0 to 9 match the ten pieces. The empty piece deletes, and the lone
            // brackets make unpaired texts.
            const char* piece = kPieces[std::uniform_int_distribution<std::size_t>(0, 9)(pick)];
            work.replace(from, std::min(to, Len(text)), piece);
            history += " | " + std::to_string(from) + ".." + std::to_string(to) + " := " + piece;
        }
    }
}

// next lists kind, at and close, counted from 1. close is 0 for arithmetic and unpaired results;
// for a root or a bracket pair, at is the "(" and close its ")".
struct SearchCase {
    const char* name;
    std::string workExpr;
    NextOperation next;
};

class ChosenOperation : public testing::TestWithParam<SearchCase> {};

TEST_P(ChosenOperation, IsTheExpectedOne) {
    WorkText work(GetParam().workExpr);
    EXPECT_EQ(FindNextOperation(work), GetParam().next) << GetParam().workExpr;
}

// In "(3+(1)/7)" the inner pair holds no operator and is passed over. The outer group must then
// reach to the ")" at 9, not to the one at 6, or the "/" at 7 would be missed and the "+" chosen.
INSTANTIATE_TEST_SUITE_P(
    Examples, ChosenOperation,
    testing::Values(
        SearchCase{"PowerFirst", "1+2*3^2", {Kind::Arithmetic, 6, 0}},
        SearchCase{"LeftmostMultiplicative", "1+6/3*2", {Kind::Arithmetic, 4, 0}},
        SearchCase{"LeftmostAdditive", "1-2+3", {Kind::Arithmetic, 2, 0}},
        SearchCase{"LeadingMinusIsNoOperator", "-1", {}},
        SearchCase{"InnermostGroupFromTheRight", "(1+2)*(3+4)", {Kind::Arithmetic, 9, 0}},
        SearchCase{"RootOfSingleNumber", "2+K(4)", {Kind::Root, 4, 6}},
        SearchCase{"PowerAfterBracketedNumber", "3*(2)^2", {Kind::Arithmetic, 6, 0}},
        SearchCase{"BracketedExponentWaits", "2^(2)^3", {Kind::Arithmetic, 2, 0}},
        SearchCase{"GroupPairedByNesting", "(3+(1)/7)", {Kind::Arithmetic, 7, 0}},
        SearchCase{"MinusAfterBracketIsSign", "(-5)+1", {Kind::Arithmetic, 5, 0}},
        SearchCase{"ExponentSignIsNoOperator", "1E-05*3", {Kind::Arithmetic, 6, 0}},
        SearchCase{"ExponentSignInGroup", "K(1E-05)", {Kind::Root, 2, 8}},
        SearchCase{"UnpairedBracket", "(2+15", {Kind::Unpaired, 1, 0}},
        SearchCase{"DoubledBrackets", "2*((5))", {Kind::DoubledBrackets, 4, 6}},
        SearchCase{"DoubledBracketsBeforePower", "((-5))^2", {Kind::DoubledBrackets, 2, 5}},
        SearchCase{"DoubledRootArgument", "K((2))", {Kind::DoubledBrackets, 3, 5}},
        SearchCase{"NegatedBrackets", "2*(-(2))", {Kind::NegatedBrackets, 5, 7}},
        SearchCase{"SingleInnerPairPassedOver", "(2+(5))", {Kind::Arithmetic, 3, 0}},
        SearchCase{"MinusAfterDigitIsNoSign", "(3-(5))", {Kind::Arithmetic, 3, 0}}),
    [](const testing::TestParamInfo<SearchCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace test
} // namespace tavrix::engine
