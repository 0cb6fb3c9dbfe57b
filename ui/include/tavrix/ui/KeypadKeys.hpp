// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keypad's keys in index order: what each one enters, the caption it shows and what a
// screen reader says for it. Everything else about a key follows from its index: its object
// name ("Knopka" and the index: Knopka0 … Knopka20) and its place in the window
// (layout::KeyPlace).

#include <QStringView>
#include <algorithm>
#include <array>

namespace tavrix::ui {

struct KeypadKey {
    /// The key's text: the character it enters, as if it were typed. "K" enters a root with
    /// its brackets, and "=" asks for a calculation instead of entering anything.
    char16_t sign;
    /// Every caption starts with a blank, the comma's with two.
    QStringView caption;
    /// The accessible name: the digit, or the sign's name.
    QStringView name;
};

inline constexpr std::array kKeypadKeys{
    KeypadKey{u'0', u" 0", u"0"},
    KeypadKey{u'1', u" 1", u"1"},
    KeypadKey{u'2', u" 2", u"2"},
    KeypadKey{u'3', u" 3", u"3"},
    KeypadKey{u'4', u" 4", u"4"},
    KeypadKey{u'5', u" 5", u"5"},
    KeypadKey{u'6', u" 6", u"6"},
    KeypadKey{u'7', u" 7", u"7"},
    KeypadKey{u'8', u" 8", u"8"},
    KeypadKey{u'9', u" 9", u"9"},
    KeypadKey{u',', u"  ,", u"Запятая"},
    KeypadKey{u'+', u" +", u"Плюс"},
    KeypadKey{u'-', u" -", u"Минус"},
    KeypadKey{u'*', u" *", u"Умножить"},
    KeypadKey{u'/', u" /", u"Разделить"},
    KeypadKey{u'\\', u" \\", u"Целочисленное деление"},
    KeypadKey{u'^', u" ^", u"Степень"},
    KeypadKey{u'K', u" K", u"Квадратный корень"},
    KeypadKey{u'(', u" (", u"Открывающая скобка"},
    KeypadKey{u')', u" )", u"Закрывающая скобка"},
    KeypadKey{u'=', u" =", u"Вычислить"},
};

inline constexpr int kKeyCount = static_cast<int>(kKeypadKeys.size());

/// The key that calculates instead of entering a character.
inline constexpr int kEqualsKey =
    static_cast<int>(std::ranges::find(kKeypadKeys, u'=', &KeypadKey::sign) - kKeypadKeys.begin());
static_assert(kEqualsKey < kKeyCount, "the keypad has an \"=\" key");

/// The keys' signs in index order, as one text: key index i enters the character at i.
inline constexpr std::array<char16_t, kKeypadKeys.size()> kKeypadSigns = [] {
    std::array<char16_t, kKeypadKeys.size()> signs{};
    std::ranges::transform(kKeypadKeys, signs.begin(), &KeypadKey::sign);
    return signs;
}();
// Not a constant expression under the sanitizers, which keep the address of kKeypadSigns from
// being known not to be null while the view's constructor checks it.
inline const QStringView kKeypadText(kKeypadSigns.data(), kKeyCount);

} // namespace tavrix::ui
