// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cassert>
#include <cstring>
#include <optional>
#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/LineStore.hpp>

namespace tavrix::solution {
namespace {

/// Small pieces are gathered in blocks of this size.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

/// Comparisons go through memcmp, the library's fastest loop, in large chunks and then in
/// small ones inside the large chunk that differs; inside the small one, a word at a time and
/// then byte by byte.
constexpr std::size_t kChunkSizes[] = {4096, 64};

bool SameWord(const char* a, const char* b) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a, sizeof x);
    std::memcpy(&y, b, sizeof y);
    return x == y;
}

/// Bytes that `a` and `b` share at their start, at most `limit`.
std::size_t CommonPrefix(std::string_view a, std::string_view b, std::size_t limit) {
    // Each loop takes up where the one before it stopped, so the steps only shrink. With 4170
    // shared bytes and a larger limit, the chunks cover 4096 and 64, one word brings 4168 and two
    // single bytes finish.
    std::size_t at = 0;
    for (const std::size_t chunk : kChunkSizes) {
        while (at + chunk <= limit && std::memcmp(a.data() + at, b.data() + at, chunk) == 0) {
            at += chunk;
        }
    }
    while (at + sizeof(std::uint64_t) <= limit && SameWord(a.data() + at, b.data() + at)) {
        at += sizeof(std::uint64_t);
    }
    while (at < limit && a[at] == b[at]) {
        ++at;
    }
    return at;
}

/// Bytes that `a` and `b` share at their end, at most `limit`.
std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t limit) {
    std::size_t count = 0;
    const char* aEnd = a.data() + a.size();
    const char* bEnd = b.data() + b.size();
    for (const std::size_t chunk : kChunkSizes) {
        while (count + chunk <= limit &&
               std::memcmp(aEnd - count - chunk, bEnd - count - chunk, chunk) == 0) {
            count += chunk;
        }
    }
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    while (count + kWord <= limit && SameWord(aEnd - count - kWord, bEnd - count - kWord)) {
        count += kWord;
    }
    while (count < limit && *(aEnd - count - 1) == *(bEnd - count - 1)) {
        ++count;
    }
    return count;
}

std::uint32_t Narrow(std::size_t value) {
    return static_cast<std::uint32_t>(value);
}

} // namespace

LineStore::LineStore(std::size_t checkpointSpacing) : spacing_(checkpointSpacing) {}

void LineStore::append(std::string_view line, const engine::StepChange* change) {
    const std::size_t labelBytes = engine::RemainderExpressionStart(line);
    const std::string_view body = line.substr(labelBytes);
    Entry entry;
    entry.labelBytes = Narrow(labelBytes);
    entry.bodyBytes = Narrow(body.size());
    if (spacing_ == kEveryLineWhole) {
        // Every line is read from its own copy, so no line before it is ever needed.
        entry.kept = true;
        entry.change = keep(line.substr(0, labelBytes), {}, {});
        entry.whole = keep(body, {}, {});
        kept_.push_back(Narrow(size()));
        pushEntry(entry);
        return;
    }
    Delta delta;
    std::string_view removedText;
    if (!empty()) {
        std::optional<Delta> given;
        if (change != nullptr) {
            given = deltaOf(*change, body);
        }
        delta = given ? *given : compared(body);
        // With the gap at the change, the removed bytes lie in one run from gapEnd_. removedText
        // points into last_, so keep() has to copy it before changeAtGap() gives that space to new
        // text.
        moveGap(delta.at);
        removedText = std::string_view(last_).substr(gapEnd_, delta.removedBytes);
        entry.changeAt = Narrow(delta.at);
        entry.removedBytes = Narrow(delta.removedBytes);
        entry.insertedBytes = Narrow(delta.inserted.size());
    }
    ++sinceKept_;
    entry.kept = empty() || body.size() <= kShortLineBytes ||
                 (spacing_ != 0 && sinceKept_ >= spacing_) ||
                 removedText.size() + delta.inserted.size() >= body.size();
    // A line kept whole stores its change too, since a walk may start there and step back, or pass
    // over it.
    entry.change = keep(line.substr(0, labelBytes), removedText, delta.inserted);
    if (entry.kept) {
        entry.whole = keep(body, {}, {});
        kept_.push_back(Narrow(size()));
        sinceKept_ = 0;
    }
    if (empty()) {
        setLastBody(body);
    } else {
        changeAtGap(delta.removedBytes, delta.inserted);
    }
    assert(lastBodyIs(body));
    // This comes last because empty() and size() above must still give the count before this line.
    pushEntry(entry);
}

void LineStore::pushEntry(const Entry& entry) {
    if (entryCount_ % kEntriesPerChunk == 0) {
        entryChunks_.emplace_back().reserve(kEntriesPerChunk);
    }
    entryChunks_.back().push_back(entry);
    ++entryCount_;
}

// Swapping with a temporary gives up the capacity that clear() on the members would keep.
// smallBlock_, madeIndex_ and madeLabelBytes_ hold old values, which are not read while their
// flags are false.
void LineStore::clear() {
    std::vector<std::vector<Entry>>().swap(entryChunks_);
    entryCount_ = 0;
    std::vector<std::uint32_t>().swap(kept_);
    std::vector<std::string>().swap(blocks_);
    hasSmallBlock_ = false;
    std::string().swap(last_);
    gapAt_ = 0;
    gapEnd_ = 0;
    sinceKept_ = 0;
    std::string().swap(made_);
    hasMade_ = false;
}

std::string_view LineStore::line(std::size_t index) const {
    if (!hasMade_ || madeIndex_ != index) {
        // The nearest whole copies on either side, and the line made last, are the places a
        // walk can start from; each step costs about one line's length.
        const auto after = std::upper_bound(kept_.begin(), kept_.end(), index);
        const std::size_t before = *(after - 1);
        std::size_t bestCost = index - before + 1;
        std::size_t start = before;
        if (after != kept_.end() && *after - index + 1 < bestCost) {
            bestCost = *after - index + 1;
            start = *after;
        }
        if (hasMade_) {
            const std::size_t fromMade =
                index > madeIndex_ ? index - madeIndex_ : madeIndex_ - index;
            // In a store that keeps every line whole, the best cost is already 1 and a walk takes
            // at least 1, so it never wins. Those entries hold empty changes, which must not be
            // applied.
            if (fromMade < bestCost) {
                start = madeIndex_;
            }
        }
        if (!hasMade_ || start != madeIndex_) {
            load(start);
        }
        while (madeIndex_ < index) {
            stepForward();
        }
        while (madeIndex_ > index) {
            stepBack();
        }
    }
    return made_;
}

std::size_t LineStore::heldBytes() const {
    std::size_t bytes = entryChunks_.capacity() * sizeof(std::vector<Entry>) +
                        entryChunks_.size() * kEntriesPerChunk * sizeof(Entry) +
                        kept_.capacity() * sizeof(std::uint32_t) + last_.capacity() +
                        made_.capacity();
    for (const std::string& block : blocks_) {
        bytes += block.capacity();
    }
    return bytes;
}

LineStore::Piece LineStore::keep(std::string_view first, std::string_view second,
                                 std::string_view third) {
    const std::size_t size = first.size() + second.size() + third.size();
    // A piece over 16384 bytes gets its own block, while smallBlock_ still names the shared one
    // for later small pieces. A smaller piece that does not fit in the space left opens a new
    // shared block, and the old one's tail stays unused.
    if (size > kBlockBytes / 4) {
        blocks_.emplace_back().reserve(size);
    } else if (!hasSmallBlock_ ||
               blocks_[smallBlock_].capacity() - blocks_[smallBlock_].size() < size) {
        smallBlock_ = blocks_.size();
        hasSmallBlock_ = true;
        blocks_.emplace_back().reserve(kBlockBytes);
    }
    const std::size_t blockIndex = size > kBlockBytes / 4 ? blocks_.size() - 1 : smallBlock_;
    std::string& block = blocks_[blockIndex];
    const Piece piece{Narrow(blockIndex), Narrow(block.size())};
    block.append(first).append(second).append(third);
    return piece;
}

std::optional<LineStore::Delta> LineStore::deltaOf(const engine::StepChange& change,
                                                   std::string_view body) const {
    // The engine's spans start at the same place; a replaced span wider than the change (it
    // may take in brackets dropped on their own) still keeps the bytes outside it as they were.
    // The brackets the reduction drops on its own elsewhere lie outside both spans; since it
    // only ever takes them away, the lengths show them, and the lines are then compared.
    const engine::TextSpan replaced = change.replaced;
    const engine::TextSpan written = change.written;
    const std::size_t before = lastLength();
    // Each start is checked before it is subtracted, since the sizes are unsigned and would wrap.
    // The last test compares the bytes outside the spans: a body of 10 with 3 replaced by 1 keeps
    // 7, so the new body must have 8.
    if (replaced.start != written.start || replaced.start > before ||
        replaced.length > before - replaced.start || written.start > body.size() ||
        written.length > body.size() - written.start ||
        before - replaced.length != body.size() - written.length) {
        return std::nullopt;
    }
    return Delta{replaced.start, replaced.length, body.substr(written.start, written.length)};
}

LineStore::Delta LineStore::compared(std::string_view body) {
    moveGap(lastLength());
    const std::string_view lastBody(last_.data(), gapAt_);
    const std::size_t shorter = std::min(lastBody.size(), body.size());
    const std::size_t prefix = CommonPrefix(lastBody, body, shorter);
    // The suffix may use only what the prefix left. From "aa" to "aaa" the prefix is 2 and the
    // suffix 0, which gives one "a" inserted at 2; counting the same bytes twice would make the
    // removed length wrap below zero.
    const std::size_t suffix = CommonSuffix(lastBody, body, shorter - prefix);
    return Delta{prefix, lastBody.size() - prefix - suffix,
                 body.substr(prefix, body.size() - prefix - suffix)};
}

void LineStore::setLastBody(std::string_view body) {
    // An eighth of the text as the gap lasts for many steps before the text is moved, and
    // keeps it small enough to stay in the cache with the engine's own.
    const std::size_t room = body.size() / 8 + 4 * kShortLineBytes;
    std::string fresh(body.size() + room, '\0');
    body.copy(fresh.data(), body.size());
    last_.swap(fresh);
    gapAt_ = body.size();
    gapEnd_ = last_.size();
}

// Only the bytes between the old and the new place cross the gap, whose size stays the same. They
// can be more than the gap holds, so the two ranges may overlap and memmove is needed.
void LineStore::moveGap(std::size_t at) {
    char* const data = last_.data();
    if (at < gapAt_) {
        const std::size_t count = gapAt_ - at;
        std::memmove(data + gapEnd_ - count, data + at, count);
        gapAt_ -= count;
        gapEnd_ -= count;
    } else if (at > gapAt_) {
        const std::size_t count = at - gapAt_;
        std::memmove(data + gapAt_, data + gapEnd_, count);
        gapAt_ += count;
        gapEnd_ += count;
    }
}

// The gap must already be at the change. Removing bytes only widens the gap over them; new text
// fills its front and leaves the gap behind it, close to a change further on.
void LineStore::changeAtGap(std::size_t removedBytes, std::string_view insertedText) {
    gapEnd_ += removedBytes;
    if (gapEnd_ - gapAt_ < insertedText.size()) {
        const std::size_t after = last_.size() - gapEnd_;
        std::string body;
        body.reserve(gapAt_ + insertedText.size() + after);
        body.append(last_, 0, gapAt_).append(insertedText).append(last_, gapEnd_, after);
        setLastBody(body);
        return;
    }
    insertedText.copy(last_.data() + gapAt_, insertedText.size());
    gapAt_ += insertedText.size();
}

bool LineStore::lastBodyIs(std::string_view body) const {
    const std::string_view text(last_);
    return text.size() - gapEnd_ + gapAt_ == body.size() &&
           text.substr(0, gapAt_) == body.substr(0, gapAt_) &&
           text.substr(gapEnd_) == body.substr(gapAt_);
}

std::string_view LineStore::bytes(Piece piece, std::size_t offset, std::size_t count) const {
    return std::string_view(blocks_[piece.block]).substr(piece.offset + offset, count);
}

std::string_view LineStore::label(const Entry& entry) const {
    return bytes(entry.change, 0, entry.labelBytes);
}

std::string_view LineStore::removed(const Entry& entry) const {
    return bytes(entry.change, entry.labelBytes, entry.removedBytes);
}

std::string_view LineStore::inserted(const Entry& entry) const {
    return bytes(entry.change, std::size_t{entry.labelBytes} + entry.removedBytes,
                 entry.insertedBytes);
}

void LineStore::load(std::size_t index) const {
    // The entry must be one that was kept whole, since `whole` is not set for the others.
    const Entry& entry = entryAt(index);
    made_.assign(label(entry));
    made_.append(bytes(entry.whole, 0, entry.bodyBytes));
    madeIndex_ = index;
    madeLabelBytes_ = entry.labelBytes;
    hasMade_ = true;
}

void LineStore::stepForward() const {
    const Entry& next = entryAt(madeIndex_ + 1);
    // The old label is still in front here and changeAt counts from its end, so the body changes
    // before the label. From " 9) 3*4+5" to " 10) 12+5", the 3 bytes after the first 4 give way to
    // "12", and then the label grows to 5.
    made_.replace(madeLabelBytes_ + next.changeAt, next.removedBytes, inserted(next));
    setLabel(next);
    ++madeIndex_;
}

void LineStore::stepBack() const {
    const Entry& current = entryAt(madeIndex_);
    made_.replace(madeLabelBytes_ + current.changeAt, current.insertedBytes, removed(current));
    setLabel(entryAt(madeIndex_ - 1));
    --madeIndex_;
}

void LineStore::setLabel(const Entry& entry) const {
    made_.replace(0, madeLabelBytes_, label(entry));
    madeLabelBytes_ = entry.labelBytes;
}

} // namespace tavrix::solution
