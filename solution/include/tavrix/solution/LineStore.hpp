// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a step list, kept as their changes. A run of the field's full length makes
// thousands of remainders, each nearly as long as the text, and each one differs from the one
// before it only where its step wrote: kept whole, they would take hundreds of megabytes.
//
// Each line is split into its label (as in " 12) ", with the blanks before the expression)
// and the rest. The label is kept whole; the rest is kept as the bytes it changed against the
// line before it: where the change starts, what it took away and what it put in, so that the
// store can walk from one line to the next in either direction. Every kCheckpointSpacing
// lines, for every short line and for a line that changed as much as its length, the rest is
// also kept whole, so that reaching any line costs at most half that many steps from a whole
// copy.
//
// Appending a line finds its change by comparing it with the one before, from both ends: one
// pass over the line. Given the step's change as the engine hands it over, appending costs
// about the change instead, and the line's bytes outside it are not read: the store then
// trusts the change for them, once its lengths agree with the two lines.
//
// A line is made when it is read. The store keeps the last line it made, and reading the same
// line or one near it starts from there, so that a view painting consecutive rows pays one
// step per row. Reading therefore changes the store's inner state: it is for one thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tavrix/engine/LineSink.hpp>
#include <vector>

namespace tavrix::solution {

/// At most this many lines lie between two whole copies of a long line. With thousands of
/// long lines the whole copies take about 1/kCheckpointSpacing of their bytes.
inline constexpr std::size_t kCheckpointSpacing = 128;

/// A line whose text after its label has at most this many bytes is kept whole, changes or
/// not: an action line, a short remainder.
inline constexpr std::size_t kShortLineBytes = 64;

/// A checkpoint spacing for a store of short lines, such as the action lines: each one is kept
/// whole as it comes, and no change is worked out, since none would make it smaller.
inline constexpr std::size_t kEveryLineWhole = static_cast<std::size_t>(-1);

class LineStore {
public:
    /// `checkpointSpacing` 0 keeps no whole copies of long lines but the first: for a store
    /// that is read only from its first line onwards.
    explicit LineStore(std::size_t checkpointSpacing = kCheckpointSpacing);

    /// Keeps one more line after the others. `change`, when given, is what the line's step
    /// changed against the line appended before, counted in their expressions: the line before
    /// with its `replaced` span swapped for this line's `written` span is this line, both
    /// without their labels. A change the two lines' lengths do not bear out, or one for the
    /// first line, is not used.
    void append(std::string_view line, const engine::StepChange* change = nullptr);
    /// Drops every line and gives their memory back.
    void clear();

    std::size_t size() const { return entryCount_; }
    bool empty() const { return entryCount_ == 0; }

    /// Line `index` (below size()) exactly as it was appended. The text stays valid until the
    /// store is next read or changed.
    std::string_view line(std::size_t index) const;

    /// The bytes the store holds for its lines, the line it made last included.
    std::size_t heldBytes() const;

private:
    struct Piece {
        std::uint32_t block = 0;
        std::uint32_t offset = 0;
    };
    struct Entry {
        Piece change;                    ///< label, then the removed, then the inserted bytes
        Piece whole;                     ///< the text after the label, when kept whole
        std::uint32_t labelBytes = 0;    ///< bytes of the label
        std::uint32_t changeAt = 0;      ///< where the change starts after the label
        std::uint32_t removedBytes = 0;  ///< bytes of the line before that it took away
        std::uint32_t insertedBytes = 0; ///< bytes it put in their place
        std::uint32_t bodyBytes = 0;     ///< bytes after the label
        bool kept = false;               ///< the text after the label is kept whole
    };

    Piece keep(std::string_view first, std::string_view second, std::string_view third);
    std::string_view bytes(Piece piece, std::size_t offset, std::size_t count) const;
    std::string_view label(const Entry& entry) const;
    std::string_view removed(const Entry& entry) const;
    std::string_view inserted(const Entry& entry) const;

    struct Delta {
        std::size_t at = 0;
        std::size_t removedBytes = 0;
        std::string_view inserted;
    };

    std::size_t lastLength() const { return gapAt_ + (last_.size() - gapEnd_); }
    std::optional<Delta> deltaOf(const engine::StepChange& change, std::string_view body) const;
    Delta compared(std::string_view body);
    void setLastBody(std::string_view body);
    void moveGap(std::size_t at);
    void changeAtGap(std::size_t removedBytes, std::string_view insertedText);
    bool lastBodyIs(std::string_view body) const;

    const Entry& entryAt(std::size_t index) const {
        return entryChunks_[index / kEntriesPerChunk][index % kEntriesPerChunk];
    }
    void pushEntry(const Entry& entry);

    void load(std::size_t index) const;
    void stepForward() const;
    void stepBack() const;
    void setLabel(const Entry& entry) const;

    std::size_t spacing_;
    /// The entries, in chunks that are each made at their full size: a long run never copies
    /// its entries to grow, nor touches more memory than they take.
    static constexpr std::size_t kEntriesPerChunk = 1024;
    std::vector<std::vector<Entry>> entryChunks_;
    std::size_t entryCount_ = 0;
    /// The indexes of the lines kept whole, rising.
    std::vector<std::uint32_t> kept_;
    /// Small pieces share blocks; a whole long line gets a block of its own, so that no block
    /// is ever copied to grow.
    std::vector<std::string> blocks_;
    std::size_t smallBlock_ = 0;
    bool hasSmallBlock_ = false;
    /// The text after the label of the last line appended, which the next one changes. It is
    /// kept with a gap of free bytes where the last change was, and the gap moves to where the
    /// next one is: steps that follow each other through the text, as most do, move only the
    /// bytes between them.
    std::string last_;
    std::size_t gapAt_ = 0;  ///< where the gap starts: the bytes of the text before it
    std::size_t gapEnd_ = 0; ///< where the rest of the text starts, after the gap
    std::size_t sinceKept_ = 0;

    /// The line read last, whole, and its index; its label takes the first labelBytes_.
    mutable std::string made_;
    mutable std::size_t madeIndex_ = 0;
    mutable std::size_t madeLabelBytes_ = 0;
    mutable bool hasMade_ = false;
};

} // namespace tavrix::solution
