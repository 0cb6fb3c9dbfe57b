// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstring>
#include <tavrix/solution/LineStore.hpp>

namespace tavrix::solution {
namespace {

/// Small pieces are gathered in blocks of this size.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

/// A label is the text up to a ")" among the first this many bytes: " 32767)" and more.
constexpr std::size_t kLabelSearchBytes = 24;

std::size_t LabelBytes(std::string_view line) {
    const std::size_t close = line.substr(0, kLabelSearchBytes).find(')');
    return close == std::string_view::npos ? 0 : close + 1;
}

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

void LineStore::append(std::string_view line) {
    const std::size_t labelBytes = LabelBytes(line);
    const std::string_view body = line.substr(labelBytes);
    Entry entry;
    entry.labelBytes = Narrow(labelBytes);
    entry.bodyBytes = Narrow(body.size());
    std::string_view removedText;
    std::string_view insertedText;
    if (!entries_.empty()) {
        const std::string_view lastBody = this->lastBody();
        const std::size_t shorter = std::min(lastBody.size(), body.size());
        const std::size_t prefix = CommonPrefix(lastBody, body, shorter);
        const std::size_t suffix = CommonSuffix(lastBody, body, shorter - prefix);
        removedText = lastBody.substr(prefix, lastBody.size() - prefix - suffix);
        insertedText = body.substr(prefix, body.size() - prefix - suffix);
        entry.changeAt = Narrow(prefix);
        entry.removedBytes = Narrow(removedText.size());
        entry.insertedBytes = Narrow(insertedText.size());
    }
    ++sinceKept_;
    entry.kept = entries_.empty() || body.size() <= kShortLineBytes ||
                 (spacing_ != 0 && sinceKept_ >= spacing_) ||
                 removedText.size() + insertedText.size() >= body.size();
    entry.change = keep(line.substr(0, labelBytes), removedText, insertedText);
    if (entry.kept) {
        entry.whole = keep(body, {}, {});
        kept_.push_back(Narrow(entries_.size()));
        sinceKept_ = 0;
    }
    if (entries_.empty()) {
        setLastBody(body);
    } else {
        changeLastBody(entry.changeAt, entry.removedBytes, insertedText);
    }
    entries_.push_back(entry);
}

void LineStore::clear() {
    std::vector<Entry>().swap(entries_);
    std::vector<std::uint32_t>().swap(kept_);
    std::vector<std::string>().swap(blocks_);
    hasSmallBlock_ = false;
    std::string().swap(last_);
    lastStart_ = 0;
    lastLength_ = 0;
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
    std::size_t bytes = entries_.capacity() * sizeof(Entry) +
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

void LineStore::setLastBody(std::string_view body) {
    // An eighth of the text on either side lasts for many steps before the text is moved,
    // and keeps it small enough to stay in the cache with the engine's own.
    const std::size_t room = body.size() / 8 + 4 * kShortLineBytes;
    std::string fresh(body.size() + 2 * room, '\0');
    body.copy(fresh.data() + room, body.size());
    last_.swap(fresh);
    lastStart_ = room;
    lastLength_ = body.size();
}

void LineStore::changeLastBody(std::size_t at, std::size_t removedBytes,
                               std::string_view insertedText) {
    const std::size_t before = at;
    const std::size_t after = lastLength_ - at - removedBytes;
    const std::size_t length = lastLength_ - removedBytes + insertedText.size();
    char* const data = last_.data();
    if (before <= after && lastStart_ + removedBytes >= insertedText.size()) {
        const std::size_t start = lastStart_ + removedBytes - insertedText.size();
        std::memmove(data + start, data + lastStart_, before);
        insertedText.copy(data + start + before, insertedText.size());
        lastStart_ = start;
    } else if (before > after && lastStart_ + length <= last_.size()) {
        std::memmove(data + lastStart_ + at + insertedText.size(),
                     data + lastStart_ + at + removedBytes, after);
        insertedText.copy(data + lastStart_ + at, insertedText.size());
    } else {
        const std::string_view old = lastBody();
        std::string body;
        body.reserve(length);
        body.append(old.substr(0, before))
            .append(insertedText)
            .append(old.substr(at + removedBytes));
        setLastBody(body);
        return;
    }
    lastLength_ = length;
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
    const Entry& entry = entries_[index];
    made_.assign(label(entry));
    made_.append(bytes(entry.whole, 0, entry.bodyBytes));
    madeIndex_ = index;
    madeLabelBytes_ = entry.labelBytes;
    hasMade_ = true;
}

void LineStore::stepForward() const {
    const Entry& next = entries_[madeIndex_ + 1];
    made_.replace(madeLabelBytes_ + next.changeAt, next.removedBytes, inserted(next));
    setLabel(next);
    ++madeIndex_;
}

void LineStore::stepBack() const {
    const Entry& current = entries_[madeIndex_];
    made_.replace(madeLabelBytes_ + current.changeAt, current.insertedBytes, removed(current));
    setLabel(entries_[madeIndex_ - 1]);
    --madeIndex_;
}

void LineStore::setLabel(const Entry& entry) const {
    made_.replace(0, madeLabelBytes_, label(entry));
    madeLabelBytes_ = entry.labelBytes;
}

} // namespace tavrix::solution
