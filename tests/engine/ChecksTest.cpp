// SPDX-License-Identifier: GPL-3.0-or-later
// The expression checks: the message and the caret value of the first fault, and whether the
// lists of the previous run survive (only the bracket checks keep them).

#include "Checks.hpp"

#include <gtest/gtest.h>
#include <string>
#include <tavrix/engine/Calculate.hpp>

namespace tavrix::engine::test {
namespace {

constexpr const char* kNoOpening = "Не хватает скобки: ''(''";
constexpr const char* kNoClosing = "Не хватает скобки: '')''";
constexpr const char* kEmpty = "Между скобок пусто.";
constexpr const char* kNoNumber = "Не хватает числа.";
constexpr const char* kTwoOperations = "Два действия подряд.";
constexpr const char* kRootBracket = "После корня нужна скобка.";
constexpr const char* kBadNumber = "Неверная запись числа.";

struct CheckCase {
    // GoogleTest appends this to the test's name, so it must be unique within its table and hold
    // no blanks or punctuation.
    const char* name;
    std::string field;
    std::string message;
    int caret;
};

// GoogleTest prints a failing row through this operator, which it finds by the argument's type, so
// it has to stay in the namespace of CheckCase.
std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << '"' << c.field << '"';
}

// A new bracket message must be added here too, or FailedCheck expects the lists to be emptied for
// it.
bool IsBracketMessage(const std::string& message) {
    return message == kNoOpening || message == kNoClosing || message == kEmpty;
}

class FailedCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(FailedCheck, ShowsMessageWithCaretAtFault) {
    const CheckCase& c = GetParam();
    const CalcRun run = Calculate(c.field);
    EXPECT_EQ(run.ending, Ending::Check);
    EXPECT_EQ(run.answerLine, c.message);
    EXPECT_EQ(run.caret, c.caret);
    // Holds in both directions: a bracket fault must leave the flag false, and an operation or
    // root fault must set it.
    EXPECT_EQ(run.listsEmptied, !IsBracketMessage(c.message));
    // Even when the previous lists are kept, the failed run brings no lines of its own;
    // listsEmptied alone tells the two cases apart.
    EXPECT_TRUE(run.actions.empty());
    EXPECT_TRUE(run.remainders.empty());
}

// A missing "(" puts the caret at the start, a missing ")" at the end, so "((5)" gives 4. "(*-5)"
// has two faults: the number missing at 1 and the second operation at 2. The expected 2 shows that
// neighbouring operations are looked for through the whole text first.
INSTANTIATE_TEST_SUITE_P(
    FirstFault, FailedCheck,
    testing::Values(CheckCase{"LonePlusFoldsToNothing", "+", kNoNumber, 0},
                    CheckCase{"LoneMinus", "-", kNoNumber, 1},
                    CheckCase{"ClosingWithoutOpening", "5)", kNoOpening, 0},
                    CheckCase{"ScanStopsAtFirstUnpaired", ")(", kNoOpening, 0},
                    CheckCase{"OpeningWithoutClosing", "((5)", kNoClosing, 4},
                    CheckCase{"BalanceBeforeEmptiness", "(()", kNoClosing, 3},
                    CheckCase{"EmptyBrackets", "2*()+1", kEmpty, 3},
                    CheckCase{"LeadingOperation", "*5", kNoNumber, 0},
                    CheckCase{"TwoOperations", "5+*3", kTwoOperations, 2},
                    CheckCase{"MinusAfterOperation", "5*-3", kTwoOperations, 2},
                    CheckCase{"CaretInFoldedText", "5--*3", kTwoOperations, 2},
                    CheckCase{"OperationAfterBracket", "(*5)", kNoNumber, 1},
                    CheckCase{"OperationBeforeBracket", "(5+)", kNoNumber, 3},
                    CheckCase{"MinusAlone", "(-)", kNoNumber, 2},
                    CheckCase{"TwoOperationsComeFirst", "(*-5)", kTwoOperations, 2},
                    CheckCase{"RootWithoutBracket", "K4", kRootBracket, 1},
                    CheckCase{"RootAtEnd", "5+K", kRootBracket, 3},
                    CheckCase{"RootAlone", "K", kRootBracket, 1},
                    CheckCase{"TrailingPower", "5^", kNoNumber, 2}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

// Around the table: the first fault wins, folded text decides, and the end-of-text rules.
INSTANTIATE_TEST_SUITE_P(
    FaultOrderFoldingAndEnds, FailedCheck,
    testing::Values(CheckCase{"EmptyText", "", kNoNumber, 0},
                    CheckCase{"FoldedToLeadingPlus", "--+", kNoNumber, 0},
                    CheckCase{"DoubleMinusBeforeBracketFoldsToPlus", "(--5)", kNoNumber, 1},
                    CheckCase{"PlusAfterBracketTyped", "(+5)", kNoNumber, 1},
                    CheckCase{"TrailingMinus", "5-", kNoNumber, 2},
                    CheckCase{"TrailingMinusAfterFold", "5+-+-", kNoNumber, 2},
                    CheckCase{"FirstEmptyPairCounts", "(1)()()", kEmpty, 4},
                    CheckCase{"ClosingCountedBeforeOpening", "(5))(", kNoOpening, 0},
                    CheckCase{"EqualsSignBeforeOperation", "=*5", kNoNumber, 1},
                    CheckCase{"EqualsSignAfterOperation", "2*=5", kNoNumber, 2},
                    CheckCase{"OperationBeforeClosingFirst", "(2-)K", kNoNumber, 3},
                    CheckCase{"RootBeforeOperation", "2+K*(3)", kRootBracket, 3},
                    CheckCase{"CaretShiftsLeftWithFolding", "1---2*/3", kTwoOperations, 4}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

// Blanks are dropped before the checks; the caret then stands before the same character of
// the text as typed, or at its end.
INSTANTIATE_TEST_SUITE_P(
    WithBlanks, FailedCheck,
    testing::Values(CheckCase{"MissingClosingAtTheEnd", "(5 ", kNoClosing, 3},
                    CheckCase{"TrailingOperationAtTheEnd", "1 + 2 +", kNoNumber, 7},
                    CheckCase{"BlankBetweenBrackets", "( )", kEmpty, 2},
                    CheckCase{"BeforeTheSecondOperation", "5 + * 3", kTwoOperations, 4},
                    CheckCase{"BeforeTheFirstCharacter", "  5)", kNoOpening, 2},
                    CheckCase{"RootWithBlankOnly", "K ", kRootBracket, 2},
                    CheckCase{"OnlyBlanks", "   ", kNoNumber, 3},
                    CheckCase{"CaretInFoldedTextOverBlanks", "1 -- * 3", kTwoOperations, 3}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

// An "E" is a number's exponent only as a digit or ",", "E", a sign and a digit; the
// exponent's digits end the number. Anything else is a faulty number, found after every other
// operation check, in the folded text.
INSTANTIATE_TEST_SUITE_P(
    ExponentForms, FailedCheck,
    testing::Values(CheckCase{"NoSign", "2E5", kBadNumber, 1},
                    CheckCase{"NoSignInBrackets", "(2E5)*3", kBadNumber, 2},
                    CheckCase{"NoSignAfterAnOperation", "2E5*3", kBadNumber, 1},
                    CheckCase{"NothingBefore", "E+5", kBadNumber, 0},
                    CheckCase{"OperationBefore", "1+E-5", kBadNumber, 2},
                    CheckCase{"NoDigitAfterTheSign", "2E+(3)", kBadNumber, 1},
                    CheckCase{"AtTheEnd", "5E", kBadNumber, 1},
                    CheckCase{"NoMantissa", "2*E-05", kBadNumber, 2},
                    CheckCase{"CommaAfterATinyNumber", "1E-05,5", kBadNumber, 5},
                    CheckCase{"TheFirstFaultyOne", "1E-05*2E3*E", kBadNumber, 7},
                    CheckCase{"CommaAfterTheExponent", "1+2E+3,5", kBadNumber, 6},
                    CheckCase{"SecondExponent", "1E+5E+3", kBadNumber, 4},
                    CheckCase{"SecondExponentAfterMoreDigits", "1,5E-12E", kBadNumber, 7},
                    CheckCase{"CaretInFoldedText", "1--2E5", kBadNumber, 3},
                    CheckCase{"CaretOverBlanks", "2 E 5", kBadNumber, 2},
                    CheckCase{"AnotherCheckFirst", "2E5+*3", kTwoOperations, 4},
                    CheckCase{"TrailingSignFirst", "2E+", kNoNumber, 3},
                    CheckCase{"RootCheckFirst", "KE", kRootBracket, 1}),
    [](const testing::TestParamInfo<CheckCase>& row) { return std::string(row.param.name); });

TEST(PassedChecks, GoOnToTheReduction) {
    for (const char* field : {"-5", "5--3", "5*(-3)", "(-5)", "K(4)", "2(3)", "1E-05*3", "1E+55",
                              ",5E-3", "2,E+1", "2E--5", "3E+02K(4)"}) {
        EXPECT_NE(Calculate(field).ending, Ending::Check) << field;
    }
}

TEST(BracketChecks, LookAtTheTextAsTyped) {
    // Folding would not change brackets, but the bracket checks also run before it: a text
    // with both a bracket fault and an operation fault reports the bracket.
    const CalcRun run = Calculate("5+*3)");
    // Were the operations checked first, the answer would be kTwoOperations with the caret at 2.
    EXPECT_EQ(run.answerLine, kNoOpening);
    EXPECT_FALSE(run.listsEmptied);
    EXPECT_EQ(run.workExpr, "5+*3)");
}

TEST(OperationChecks, LeaveTheFoldedTextInWorkExpr) {
    const CalcRun run = Calculate("5--*3");
    // The caret of this run is 2, which fits these four characters; in the typed text the "*" is
    // at 3.
    EXPECT_EQ(run.workExpr, "5+*3");
}

TEST(CheckOperations, CaretIsAPositionInTheFoldedText) {
    const auto failure = CheckOperations("5+*3");
    // Stops the test here on an empty result, since the next line dereferences it.
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->caret, 2);
    EXPECT_FALSE(CheckOperations("5+3").has_value());
}

} // namespace
} // namespace tavrix::engine::test
