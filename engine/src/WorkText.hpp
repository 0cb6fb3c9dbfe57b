// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// WorkExpr during the reduction, kept so that one step costs about as much as its own
// characters rather than the whole text's.
//
//   - A step rewrites a few characters in place. Of the text left and right of them, the
//     shorter side moves, into room kept on both sides, so a sum reduced from its start
//     moves almost nothing.
//   - The signs are folded only around the new characters: the rest of the text is folded
//     already, and a fold never reaches past the runs of signs that touch the new text.
//   - Room before the text holds a step's label, so its remainder line is a view, not a copy.
//   - What the search for the next operation learnt stays true across a rewrite: the
//     positions known to hold no "^", none of "*", "/", "\", where the last "(" can be, and
//     the groups it passed over that no rewrite has come near since.

#include "Text.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::engine {

/// Positions `from`..`to` known to hold no character of some class; empty when to < from.
struct KnownFree {
    Pos from = 1;
    Pos to = 0;
};

/// What a rewrite changed, counted from 0: from `start` on, `removed` characters went and
/// `inserted` ones stand in their place. A sign next to the new characters that the fold left
/// as it was is not part of it.
struct Rewrite {
    std::size_t start = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;
};

/// A bracket group: its "(" and its ")".
struct Group {
    Pos open = 0;
    Pos close = 0;
};

class WorkText {
public:
    /// `text` must be folded already (FoldSigns with the "+" after "(" dropped).
    explicit WorkText(std::string_view text);

    std::string_view view() const { return {buffer_.data() + start_, length_}; }
    Pos len() const { return static_cast<Pos>(length_); }

    /// Positions `from`..`to` become `with` (to = from - 1 inserts it before `from`), and
    /// the runs of signs that now touch it are folded.
    Rewrite replace(Pos from, Pos to, std::string_view with);

    /// `prefix` directly followed by the text, valid until the next change.
    std::string_view withPrefix(std::string_view prefix);

    /// The rightmost "(" at a position up to `last`, or 0.
    Pos lastOpening(Pos last);

    /// The first "^" at positions first..last, or 0.
    Pos firstPower(Pos first, Pos last);

    /// The first of "*", "/", "\" at positions first..last, or 0.
    Pos firstMultiplicative(Pos first, Pos last);

    // The groups the group search passed over, not inside one it visited after them, the
    // leftmost last. Every "(" right of the leftmost one was visited. A rewrite keeps only
    // those that start more than two characters right of it: what decides whether a group is
    // passed over lies between its "(" two characters before it and the character after its
    // ")", so theirs is unchanged.
    bool hasPassedGroups() const { return !passed_.empty(); }
    Group leftmostPassedGroup() const;
    void passGroup(Group group);
    void forgetLeftmostPassedGroup() { passed_.pop_back(); }

private:
    /// The longest label a remainder line has (" 2147483647) " and its blank) fits here.
    static constexpr std::size_t kPrefixRoom = 16;

    void splice(std::size_t from, std::size_t to, std::string_view with);
    void makeRoom(std::size_t from, std::size_t to, std::size_t withSize);
    void learnSplice(Pos from, Pos to, std::string_view with);
    void forgetGroupsUpTo(Pos last);

    std::vector<char> buffer_;
    std::size_t start_ = 0; ///< index in buffer_ of the text's first character
    std::size_t length_ = 0;
    std::string joined_; ///< the new characters with the signs around them
    std::string folded_; ///< the same, folded

    /// Positions from here to the end hold no "(".
    Pos noOpeningFrom_ = 1;
    KnownFree noPower_;
    KnownFree noMultiplicative_;
    /// Groups passed over, as distances from the end of the text, which a rewrite to their
    /// left leaves as they are.
    std::vector<Group> passed_;
};

} // namespace tavrix::engine
