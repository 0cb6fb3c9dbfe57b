// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The new file a save writes before renaming it onto "Tavrix.ini" is named "Tavrix.ini." and
// 16 lowercase hex digits. A save stopped between the two (a crash, a kill, a power cut)
// leaves it behind, so every save afterwards removes such leftovers of its own user once they
// are old enough that no other running Tavrix can still be writing them.

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>

namespace tavrix::platform {

/// "Tavrix.ini.000000000000beef" for the file "Tavrix.ini" (any folder before it is kept) and
/// the number 0xbeef.
QByteArray TemporaryNameFor(const QByteArray& path, std::uint64_t number);

/// Whether `name`, a bare entry name, is the file name `fileName` followed by "." and exactly
/// 16 lowercase hex digits.
bool IsTemporaryNameOf(QByteArrayView name, QByteArrayView fileName);

/// Reads the entries of the folder that holds `path` once and removes each leftover of the
/// file there that is a regular file of the effective user with one link, at most the size of
/// a settings file, and last changed more than ten minutes ago. It opens no entry, follows no
/// link, goes into no folder and passes over every fault without a word.
void RemoveLeftoversBeside(const QByteArray& path) noexcept;

} // namespace tavrix::platform
