// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChangeTracker.hpp"

#include "Text.hpp"

#include <algorithm>

namespace tavrix::engine {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

/// Steps `k` over the blanks of `given`.
std::size_t SkipBlanks(std::string_view given, std::size_t k) {
    while (k < given.size() && given[k] == ' ') {
        ++k;
    }
    return k;
}

/// The last sign of the run of signs (and blanks among them) that starts at `k`.
std::size_t LastSignOfRun(std::string_view given, std::size_t k) {
    std::size_t last = k;
    for (std::size_t j = k; j < given.size() && (IsSign(given[j]) || given[j] == ' '); ++j) {
        if (given[j] != ' ') {
            last = j;
        }
    }
    return last;
}

} // namespace

TextSpan GivenSpan(std::string_view given, std::string_view reductionStart, std::size_t from,
                   std::size_t to) {
    std::size_t first = kNone;
    std::size_t last = kNone;
    std::size_t k = 0; // the next given character not yet matched
    for (std::size_t i = 0; i < to && i < reductionStart.size(); ++i) {
        const char c = reductionStart[i];
        k = SkipBlanks(given, k);
        if (!IsSign(c) && k < given.size() && IsSign(given[k])) {
            k = SkipBlanks(given, LastSignOfRun(given, k) + 1); // folded away at the start
        }
        std::size_t start = kNone;
        std::size_t end = kNone;
        if (IsSign(c) && k < given.size() && IsSign(given[k])) {
            start = k;
            end = LastSignOfRun(given, k);
        } else if (k < given.size() && given[k] == c) {
            start = end = k;
        } // otherwise an inserted "*"
        if (start == kNone) {
            continue;
        }
        k = end + 1;
        if (i >= from) {
            first = first == kNone ? start : first;
            last = end;
        }
    }
    if (first == kNone) {
        return {};
    }
    return {first, last - first + 1};
}

void ChangeTracker::silent(const Rewrite& rewrite) {
    // The stretches this rewrite touches join it; those right of it move.
    const std::size_t from = rewrite.start;
    const std::size_t to = rewrite.start + rewrite.removed;
    std::size_t joinedStart = from;
    std::size_t joinedEnd = to;
    std::size_t grown = 0; // what the joined stretches had grown by since the row
    std::size_t left = 0;  // the stretches kept left of the joined one
    std::vector<Stretch> kept;
    kept.reserve(stretches_.size() + 1);
    for (const Stretch& s : stretches_) {
        if (s.end() < from) {
            kept.push_back(s);
            ++left;
        } else if (s.start > to) {
            kept.push_back({s.start + rewrite.inserted - rewrite.removed, s.length, s.rowLength});
        } else {
            joinedStart = std::min(joinedStart, s.start);
            joinedEnd = std::max(joinedEnd, s.end());
            grown += s.rowLength - s.length;
        }
    }
    const Stretch joined{joinedStart, joinedEnd - joinedStart - rewrite.removed + rewrite.inserted,
                         joinedEnd - joinedStart + grown};
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(left), joined);
    stretches_.swap(kept);
}

StepChange ChangeTracker::step(const Rewrite& rewrite) {
    std::size_t start = rewrite.start;
    std::size_t end = rewrite.start + rewrite.removed;
    std::size_t writtenStart = rewrite.start;
    std::size_t writtenEnd = rewrite.start + rewrite.inserted;
    std::size_t shift = 0; // how far the row's characters left of the step stood further right
    std::size_t grown = 0; // the same for the stretches the step takes in
    for (const Stretch& s : stretches_) {
        if (s.end() <= rewrite.start) {
            shift += s.rowLength - s.length;
        } else if (s.start < rewrite.start + rewrite.removed) {
            // The step took what the dropped brackets held: the stretch joins both spans.
            if (s.start < start) {
                writtenStart = start = s.start;
            }
            if (s.end() > end) {
                writtenEnd += s.end() - end;
                end = s.end();
            }
            grown += s.rowLength - s.length;
        }
    }
    stretches_.clear();
    const std::size_t rowStart = start + shift;
    const std::size_t rowEnd = end + shift + grown;
    StepChange change{{rowStart, rowEnd - rowStart}, {writtenStart, writtenEnd - writtenStart}};
    if (firstStep_) {
        firstStep_ = false;
        change.replaced = GivenSpan(given_, reductionStart_, rowStart, rowEnd);
        std::string().swap(reductionStart_);
    }
    return change;
}

} // namespace tavrix::engine
