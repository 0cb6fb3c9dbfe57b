// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text the engine shows, for the callers that show or check them: the answer line's
// prefix, the messages that end a run, and the parts of the internal-error message.

#include <string_view>

namespace tavrix::engine::text {

inline constexpr std::string_view kAnswerPrefix = "Ответ: ";

// Expression checks.
inline constexpr std::string_view kNoOpeningBracket = "Не хватает скобки: ''(''";
inline constexpr std::string_view kNoClosingBracket = "Не хватает скобки: '')''";
inline constexpr std::string_view kEmptyBrackets = "Между скобок пусто.";
inline constexpr std::string_view kNoNumber = "Не хватает числа.";
inline constexpr std::string_view kTwoOperations = "Два действия подряд.";
inline constexpr std::string_view kRootNeedsBracket = "После корня нужна скобка.";

// Operands and results of a step. The double blank before the minus is the program's own.
inline constexpr std::string_view kOperandTooSmall = "Число меньше чем  -9'999'999.";
inline constexpr std::string_view kOperandTooLarge = "Число больше чем 9'999'999.";
inline constexpr std::string_view kDivisionByZero = "На ноль делить нельзя.";
inline constexpr std::string_view kResultTooSmall =
    "При вычислении получено число меньше чем  -9'999'999.";
inline constexpr std::string_view kResultTooLarge =
    "При вычислении получено число больше чем 9'999'999.";
inline constexpr std::string_view kNoPowerValue = "Степень не вычисляется.";
inline constexpr std::string_view kNotANumber = "Неверная запись числа.";

// A root of a negative number: the two pieces around the argument.
inline constexpr std::string_view kRootOfNegativeBefore = "Квадратный корень из ";
inline constexpr std::string_view kRootOfNegativeAfter = " не вычисляется.";

// The internal-error message, followed by the contact address.
inline constexpr std::string_view kInternalErrorBefore = "Возникла ошибка. Отправьте пример на ";

} // namespace tavrix::engine::text
