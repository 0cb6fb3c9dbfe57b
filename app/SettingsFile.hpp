#pragma once
// The settings file "Tavrix.ini": one whole number, the value of ReplaceFlag, and a line end.
//
// The file holds nothing else: no header, no key. It is named without a folder, so it follows
// the working directory of the moment it is read or written, not the program's folder. Every
// fault here is passed over quietly: a settings file never stops the program from starting or
// from closing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace tavrix::app {

inline constexpr char kSettingsFileName[] = "Tavrix.ini";

/// "Tavrix.ini" in the current working directory, resolved now.
QString SettingsFilePath();

/// The value of the first item of `contents`, or nothing when there is no item at all.
/// Blanks and line breaks before the item are skipped; the item ends at a blank, a comma, a
/// line break or the end. A plain whole number other than 0 reads as 1, so that the check mark
/// and the behaviour always agree; anything else that is not a plain whole number reads as 0.
std::optional<std::int32_t> ParseSettings(QByteArrayView contents);

/// Reads the file at `path`; nothing when it is missing, cannot be opened or holds no item.
std::optional<std::int32_t> ReadSettingsFile(const QString& path);

/// What the file holds for `value`: " 0 \r\n" for 0, " 1 \r\n" for anything else.
QByteArray SettingsFileBytes(std::int32_t value);

/// Writes the file at `path` so that a failure halfway leaves the old file as it was; a
/// writable file in a folder that is not writable is still written in place. False on a fault.
bool WriteSettingsFile(const QString& path, std::int32_t value);

} // namespace tavrix::app
