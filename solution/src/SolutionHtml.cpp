// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredRun.hpp"

#include <algorithm>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/Layout.hpp>
#include <tavrix/solution/SolutionHtml.hpp>
#include <tavrix/text/Utf8.hpp>

namespace tavrix::solution {
namespace {

constexpr std::string_view kDocumentHead =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n";
constexpr std::string_view kTableHead = "<table>\n";
constexpr std::string_view kTableEnd = "</table>\n";
constexpr std::string_view kDocumentEnd = "</body></html>\n";

bool IsOperator(char c) {
    return std::string_view("+-*/\\^").find(c) != std::string_view::npos;
}

/// Appends `text` with the characters HTML gives a meaning escaped, and a <wbr> after each
/// operator when `breakAfterOperators`.
void AppendEscaped(std::string& out, std::string_view text, bool breakAfterOperators) {
    // Going byte by byte is enough for UTF-8: the bytes of a longer character are all 0x80 or
    // above, so none of them matches a case or an operator.
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
            break;
        }
        if (breakAfterOperators && IsOperator(c)) {
            out += "<wbr>";
        }
    }
}

void AppendParagraph(std::string& out, std::string_view head, std::string_view body) {
    out += "<p>";
    AppendEscaped(out, head, false);
    AppendEscaped(out, body, false);
    out += "</p>\n";
}

/// The step number of a line: " 12) 5" gives "12".
std::string_view StepNumber(std::string_view line) {
    const std::size_t start = line.find_first_not_of(' ');
    const std::size_t bracket = line.find(')');
    if (start == std::string_view::npos || bracket == std::string_view::npos || bracket < start) {
        return {};
    }
    return line.substr(start, bracket - start);
}

/// An action line without its label: " 1) 3*4= 12" gives "3*4= 12".
std::string_view ActionText(std::string_view line) {
    // The label stands first, so its bracket is found before one in the expression. A line without
    // such a bracket comes back whole, and an empty one stays empty.
    const std::size_t bracket = line.find(") ");
    return bracket == std::string_view::npos ? line : line.substr(bracket + 2);
}

/// The remainder's expression with the written span in <b>, which counts characters of it.
void AppendMarkedRemainder(std::string& out, std::string_view expression,
                           const engine::StepChange* change) {
    // A step that wrote nothing takes this way too, so that no empty bold element is put out.
    if (change == nullptr || change->written.length == 0) {
        AppendEscaped(out, expression, true);
        return;
    }
    // The span counts characters and substr() counts bytes, so both ends are converted. Each part
    // is escaped after the cut, since escaping adds bytes and would shift the offsets.
    const std::size_t start = text::ByteOffsetOfCharacter(expression, change->written.start);
    const std::size_t end =
        text::ByteOffsetOfCharacter(expression, change->written.start + change->written.length);
    AppendEscaped(out, expression.substr(0, start), true);
    out += "<b>";
    AppendEscaped(out, expression.substr(start, end - start), true);
    out += "</b>";
    AppendEscaped(out, expression.substr(end), true);
}

std::string StepRow(std::size_t step, const HeldRun& run,
                    std::span<const engine::StepChange> changes) {
    // Each store's line stays valid until that store is read again.
    const std::string_view action =
        step < run.actions.size() ? run.actions.line(step) : std::string_view();
    // The two lists may differ in length. A step missing from one gets an empty text there, and
    // the row's number is then taken from the other list.
    const std::string_view remainder =
        step < run.remainders.size() ? run.remainders.line(step) : std::string_view();
    std::string row = "<tr><td>";
    AppendEscaped(row, StepNumber(action.empty() ? remainder : action), false);
    row += "</td><td>";
    AppendEscaped(row, ActionText(action), true);
    row += "</td><td>";
    const std::string expression = engine::RemainderExpression(remainder);
    AppendMarkedRemainder(row, expression, step < changes.size() ? &changes[step] : nullptr);
    row += "</td></tr>\n";
    return row;
}

} // namespace

std::string SolutionHtml(const HeldRun& run, std::span<const engine::StepChange> changes) {
    std::string html(kDocumentHead);
    AppendParagraph(html, kExpressionPrefix, run.expression);
    // Both possible endings, with the answer or with the cut notice, are laid out before the rows,
    // because their lengths decide how many rows fit.
    std::string end(kTableEnd);
    AppendParagraph(end, run.answerLine, {});
    end += kDocumentEnd;

    std::string notice(kTableEnd);
    AppendParagraph(notice, kCutNotice, {});
    notice += kDocumentEnd;

    html += kTableHead;
    std::size_t characters = text::CountCharacters(html);
    const std::size_t endCharacters = text::CountCharacters(end);
    const std::size_t noticeCharacters = text::CountCharacters(notice);
    // Where the table can be closed with the notice after it and still fit.
    std::size_t bytesBeforeNotice = html.size();
    const std::size_t steps = std::max(run.actions.size(), run.remainders.size());
    for (std::size_t step = 0; step < steps; ++step) {
        const std::string row = StepRow(step, run, changes);
        const std::size_t rowCharacters = text::CountCharacters(row);
        // Room for the normal ending is held back at each row, so the answer can follow any row
        // that was taken. When a row does not fit, the text goes back to the last place noted for
        // the notice; that can drop rows already added if the notice's ending is the longer one.
        if (characters + rowCharacters + endCharacters > kMaxSolutionCharacters) {
            html.resize(bytesBeforeNotice);
            return html + notice;
        }
        html += row;
        characters += rowCharacters;
        // The limit counts characters but resize() needs bytes, so the test uses the one and the
        // place is noted in the other.
        if (characters + noticeCharacters <= kMaxSolutionCharacters) {
            bytesBeforeNotice = html.size();
        }
    }
    return html + end;
}

std::string SolutionHtml(std::string_view expression, const engine::CalcRun& run) {
    // HeldRun holds references to the two stores, so they need a named owner that lives until the
    // call below has returned.
    const StoredRun stored = Stored(run);
    return SolutionHtml({expression, stored.actions, stored.remainders, run.answerLine},
                        run.changes);
}

} // namespace tavrix::solution
