#pragma once
// The whole solution of the run the step lists show, as "Копировать решение" puts it on the
// clipboard: plain text, one line after another, each ending in a line break.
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
// A long expression can make a solution of many millions of characters. Past kSolutionLimit
// characters the text stops after the last whole line that fits, and a last line says so.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::ui {

/// The most characters of the solution itself; the line that says it was cut comes on top.
inline constexpr std::size_t kSolutionLimit = 1'000'000;

/// The last line of a solution that was cut.
inline constexpr std::string_view kSolutionCutLine = "Решение обрезано после 1 000 000 знаков.";

/// The solution in UTF-8, from the run's expression, the two lists' lines (each with its
/// leading blank) and its answer line.
std::string SolutionText(std::string_view expression, const std::vector<std::string>& actions,
                         const std::vector<std::string>& remainders, std::string_view answerLine);

} // namespace tavrix::ui
