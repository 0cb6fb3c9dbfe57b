// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of what typing and the keypad enter into the expression field, as plain functions
// of characters and caret values, so that they can be tested without a window. (What a paste
// enters is the foreign forms' of tavrix::text.)
//
// Typing admits only the expression's own characters. The root sign is the Latin capital K: a
// typed root letter inserts "K()" with the caret between the brackets.

#include <QChar>
#include <QString>
#include <QStringView>
#include <Qt>
#include <optional>

namespace tavrix::ui {

/// The root written with its empty brackets, as typing and the keypad insert it.
inline constexpr QStringView kRootInsertion = u"K()";

/// The characters typing lets through unchanged: the engine's typed characters.
bool IsAccepted(QChar c);

/// K, k and the Cyrillic Л, л (the letter on the K key of a Russian keyboard).
bool IsTypedRootLetter(QChar c);

/// What the field does with one typed character or one keypad key.
enum class Keystroke {
    InsertRoot,     ///< "K()" goes in at the caret, the selection stays, the caret lands at +2
    AppendBrackets, ///< "(" typed at the very end becomes "()" with the caret between them
    Calculate,      ///< Enter, or the keypad's "=": may start a calculation; never inserted
    TypeInstead,    ///< typed as another character (TypedInstead), as if that had been typed
    Pass,           ///< the field inserts or deletes it as usual
    InsertAtCaret,  ///< a keypad key's sign goes in at the caret, and a selection stays after it
    Cancel,         ///< dropped without a word
};

inline constexpr QChar kEnterCode = u'\r';
inline constexpr QChar kBackspaceCode = u'\b';

/// The character that goes in when `typed` is typed: "=" is typed as "+", and ":" as "/",
/// as a pasted one is. Every other character stands for itself.
QChar TypedInstead(QChar typed);

/// The decision for a typed character, given the caret value and the length of the text.
Keystroke DecideKeystroke(QChar typed, qsizetype caret, qsizetype textLength);

/// The decision for a keypad key, by its sign (kKeypadKeys): "K" inserts a root as typing it
/// does, "=" calculates, and every other sign goes in alone, "(" too.
Keystroke DecideKeypadKey(QChar sign);

/// The character a key event types, as the field's keystroke filter sees it, or nothing for
/// keys that type no character (arrows, Home, End, Delete, function keys, Alt combinations).
/// Ctrl with a letter types its control character, which the filter then cancels; the
/// numeric keypad's decimal key types "," whatever the keyboard layout, and so does a typed
/// ".".
std::optional<QChar> TypedCharacter(int key, Qt::KeyboardModifiers modifiers, QStringView text);

} // namespace tavrix::ui
