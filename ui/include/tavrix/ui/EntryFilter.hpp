// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of what may enter the expression field, as plain functions of characters and
// caret values, so that they can be tested without a window.
//
// Typing and pasting admit only the expression's own characters. The root sign is the Latin
// capital K: a typed root letter inserts "K()" with the caret between the brackets, and a
// pasted one becomes a bare K.

#include <QChar>
#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

namespace tavrix::ui {

/// What key index i of the keypad stands for: the character at i of this text. "K" inserts
/// "K()", and "=" calculates instead of inserting.
inline constexpr QStringView kKeypadText = u"0123456789,+-*/\\^K()=";

/// The keypad key that calculates instead of inserting.
inline constexpr int kEqualsKey = 20;
inline constexpr int kKeyCount = 21;

/// The root written with its empty brackets, as typing and the keypad insert it.
inline constexpr QStringView kRootInsertion = u"K()";

/// The characters typing and pasting let through unchanged: the engine's typed characters.
bool IsAccepted(QChar c);

/// K, k and the Cyrillic Л, л (the letter on the K key of a Russian keyboard).
bool IsTypedRootLetter(QChar c);

/// Clipboard text cut down to what the field admits. Blanks go first. "." becomes ",", the
/// minus sign and the en dash "-", "×" and "·" "*", "÷" and ":" "/". K, k, К, к become K.
/// A number's exponent stays, as "E" with its sign ("1e5" becomes "1E+5"). Every other
/// character outside the accepted set is dropped.
QString FilterPasted(QStringView clipboardText);

/// What the field does with one typed character.
enum class Keystroke {
    InsertRoot,     ///< "K()" goes in at the caret, the selection stays, the caret lands at +2
    AppendBrackets, ///< "(" at the very end becomes "()" with the caret between them
    Enter,          ///< may start a calculation; never inserted
    TypePlus,       ///< "=" is typed as "+"
    Pass,           ///< the field inserts or deletes it as usual
    Cancel,         ///< dropped without a word
};

inline constexpr QChar kEnterCode = u'\r';
inline constexpr QChar kBackspaceCode = u'\b';

/// The decision for a typed character, given the caret value and the length of the text.
Keystroke DecideKeystroke(QChar typed, qsizetype caret, qsizetype textLength);

/// The character a key event types, as the field's keystroke filter sees it, or nothing for
/// keys that type no character (arrows, Home, End, Delete, function keys, Alt combinations).
/// Ctrl with a letter types its control character, which the filter then cancels; the
/// numeric keypad's decimal key types "," whatever the keyboard layout, and so does a typed
/// ".".
std::optional<QChar> TypedCharacter(int key, Qt::KeyboardModifiers modifiers, QStringView text);

} // namespace tavrix::ui
