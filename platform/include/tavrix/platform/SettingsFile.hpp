#pragma once
// The settings file "Tavrix.ini": one whole number, the replace-with-answer option ("Заменять
// пример ответом") as 0 or 1, and a line end.
//
// The file holds nothing else: no header, no key. It is named without a folder, so it follows
// the working directory of the moment it is read or written, not the program's folder. Every
// fault here is passed over quietly: a settings file never stops the program from starting or
// from closing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tavrix::platform {

inline constexpr char kSettingsFileName[] = "Tavrix.ini";

/// "Tavrix.ini" in the current working directory, resolved now.
QString SettingsFilePath();

/// The option the first item of `contents` holds, or nothing when there is no item at all.
/// Blanks and line breaks before the item are skipped; the item ends at a blank, a comma, a
/// line break or the end. A plain whole number other than 0 reads as on; 0 and anything that
/// is not a plain whole number read as off.
std::optional<bool> ParseSettings(QByteArrayView contents);

/// Reads the file at `path`; nothing when it is missing, cannot be opened or holds no item.
std::optional<bool> ReadSettingsFile(const QString& path);

/// What the file holds for the option: " 1 \r\n" when on, " 0 \r\n" when off.
QByteArray SettingsFileBytes(bool replaceWithAnswer);

/// Writes the file at `path` so that a failure halfway leaves the old file as it was; a
/// writable file in a folder that is not writable is still written in place. False on a fault.
bool WriteSettingsFile(const QString& path, bool replaceWithAnswer);

} // namespace tavrix::platform
