// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole files as bytes, for tests that place a file and check what is left in it.

#include <QByteArray>
#include <QString>

namespace tavrix::support {

/// What is missing reads as this, which no file a test expects holds.
inline const QByteArray kMissingFile = QByteArrayLiteral("<missing>");

/// The file's bytes, or kMissingFile when it cannot be read.
QByteArray FileBytes(const QString& path);

/// Creates or replaces the file with exactly `bytes`; false when that could not be done.
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

} // namespace tavrix::support
