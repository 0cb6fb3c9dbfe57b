// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solution as HTML, for pasting into a document: the expression, a table with one row per
// step (its number, its action, and its remainder with what the step wrote in bold), and the
// answer line. A break opportunity follows each operator, so that a long remainder wraps in a
// table cell instead of widening the page.
//
// Like the plain text, it holds at most kMaxSolutionCharacters characters. It is cut only
// after a whole table row: the table is closed there, and the cut notice follows.

#include <span>
#include <string>
#include <string_view>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/engine/LineSink.hpp>
#include <tavrix/solution/SolutionText.hpp>

namespace tavrix::solution {

/// `changes` holds one entry per step, as the engine handed them over; a step without one is
/// shown without a mark.
std::string SolutionHtml(const HeldRun& run, std::span<const engine::StepChange> changes);

/// The HTML solution of a whole run the caller holds, its changes included.
std::string SolutionHtml(std::string_view expression, const engine::CalcRun& run);

} // namespace tavrix::solution
