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

void ChangeTracker::drop(std::size_t at, std::size_t count, bool withNext) {
    for (Dropped& d : dropped_) {
        if (d.at >= at + count) {
            d.at -= count;
        } else if (d.at > at) {
            d.at = at; // the characters it stood between are gone as well
        }
    }
    dropped_.push_back({at, count, withNext});
}

void ChangeTracker::silent(const Rewrite& rewrite) {
    // Both silent rewrites keep a middle that is what they put in, with a head before it
    // ("(", "-(" or "-(-") and one ")" after it taken away.
    if (rewrite.removed < rewrite.inserted + 1) {
        // Not that shape, which neither rewrite makes: what it took away counts as its head.
        drop(rewrite.start, rewrite.removed - std::min(rewrite.removed, rewrite.inserted), true);
        return;
    }
    const std::size_t head = rewrite.removed - rewrite.inserted - 1;
    drop(rewrite.start + head + rewrite.inserted, 1, false);
    if (head > 0) {
        drop(rewrite.start, head, true);
    }
}

StepChange ChangeTracker::step(const Rewrite& rewrite) {
    const std::size_t start = rewrite.start;
    const std::size_t end = rewrite.start + rewrite.removed;
    std::size_t shift = 0; // row characters dropped left of the step
    std::size_t taken = 0; // those dropped with characters the step took
    for (const Dropped& d : dropped_) {
        const bool takenWithIt =
            d.withNext ? start <= d.at && d.at < end : start < d.at && d.at <= end;
        if (takenWithIt) {
            taken += d.count;
        } else if (d.at <= start) {
            shift += d.count;
        }
    }
    dropped_.clear();
    const std::size_t rowStart = start + shift;
    const std::size_t rowEnd = end + shift + taken;
    StepChange change{{rowStart, rowEnd - rowStart}, {start, rewrite.inserted}};
    if (firstStep_) {
        firstStep_ = false;
        change.replaced = GivenSpan(given_, reductionStart_, rowStart, rowEnd);
        std::string().swap(reductionStart_);
    }
    return change;
}

} // namespace tavrix::engine
