// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of a solution and its length limit. A solution reads, line by line:
//
//   Пример: 2+3*4
//
//   Список действий:
//    1) 3*4= 12
//    2) 2+12= 14
//
//   Остаток примера:
//    1) 2+12
//    2) 14
//
//   Ответ: 14
//
// The list lines keep their leading blank, as the engine makes them. A list with no lines
// shows kEmptyList under its heading. Every line, the last one too, ends in "\n".

#include <cstddef>
#include <string_view>

namespace tavrix::solution {

inline constexpr std::string_view kExpressionPrefix = "Пример: ";
inline constexpr std::string_view kActionsHeading = "Список действий:";
inline constexpr std::string_view kRemaindersHeading = "Остаток примера:";
inline constexpr std::string_view kEmptyList = " (пусто)";

/// A text built from held lines has at most this many characters (Unicode code points,
/// line ends included, the cut notice too).
inline constexpr std::size_t kMaxSolutionCharacters = 1'000'000;

/// The last line of a solution that was cut to kMaxSolutionCharacters.
inline constexpr std::string_view kCutNotice = "… (решение обрезано: больше 1 000 000 знаков)";

} // namespace tavrix::solution
