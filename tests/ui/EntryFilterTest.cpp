// SPDX-License-Identifier: GPL-3.0-or-later
// The entry rules on their own: which character a key types.

#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/EntryFilter.hpp>

namespace tavrix::ui {
namespace {

// Runs a table of key events through TypedCharacter and compares the optional character that comes
// back. Each row gives the key code, the modifiers and the text that the event carries, with the
// expected result beside them, where std::nullopt means that the key types nothing. The
// instantiation at the end supplies the rows, and the one parameterised test body reads its row
// through GetParam, so the rows don't depend on each other.
struct TypedCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char16_t* text;
    std::optional<char16_t> typed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TypedCase. Without it a failing parameter would be printed as raw bytes.
void PrintTo(const TypedCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedCharacterTest : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedCharacterTest, MapsKeyEventsToTypedCharacters) {
    const TypedCase& c = GetParam();
    const auto typed = TypedCharacter(c.key, c.modifiers, QStringView(c.text));
    // Has to be an ASSERT: it leaves the test when only one side has a value, so the dereference
    // of c.typed below never meets an empty optional.
    ASSERT_EQ(typed.has_value(), c.typed.has_value()) << c.name;
    if (typed) {
        EXPECT_EQ(typed->unicode(), *c.typed) << c.name;
    }
}

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Text alone doesn't decide the result: Ctrl+C arrives with "c" and Ctrl+Z with the control
// character itself, yet both type a control character, while Delete carries \x7f and types
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedCharacterTest,
    ::testing::Values(
        TypedCase{"digit", Qt::Key_7, kNone, u"7", u'7'},
        TypedCase{"Cyrillic letter", Qt::Key_unknown, kNone, u"л", u'л'},
        TypedCase{"Return", Qt::Key_Return, kNone, u"\r", u'\r'},
        TypedCase{"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, u"\r", u'\r'},
        TypedCase{"Backspace", Qt::Key_Backspace, kNone, u"\b", u'\b'},
        TypedCase{"keypad decimal point", Qt::Key_Period, Qt::KeypadModifier, u".", u','},
        TypedCase{"keypad decimal comma", Qt::Key_Comma, Qt::KeypadModifier, u",", u','},
        TypedCase{"main-keyboard point types a comma", Qt::Key_Period, kNone, u".", u','},
        TypedCase{"a point from another layout's key too", Qt::Key_Slash, kNone, u".", u','},
        TypedCase{"Ctrl+C types its control character", Qt::Key_C, Qt::ControlModifier, u"c",
                  u'\x03'},
        TypedCase{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, u"\x1a", u'\x1a'},
        TypedCase{"Ctrl+Backspace", Qt::Key_Backspace, Qt::ControlModifier, u"", u'\x7f'},
        TypedCase{"Ctrl+digit types nothing", Qt::Key_1, Qt::ControlModifier, u"1", std::nullopt},
        TypedCase{"Alt+digit types nothing", Qt::Key_1, Qt::AltModifier, u"1", std::nullopt},
        TypedCase{"Delete types nothing", Qt::Key_Delete, kNone, u"\x7f", std::nullopt},
        TypedCase{"F1 types nothing", Qt::Key_F1, kNone, u"", std::nullopt},
        TypedCase{"Shift alone types nothing", Qt::Key_Shift, Qt::ShiftModifier, u"",
                  std::nullopt}));

} // namespace
} // namespace tavrix::ui
