// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings file "Tavrix.ini": one whole number, the replace-with-answer option ("Заменять
// пример ответом") as 0 or 1, and a line end.
//
// The file holds nothing else: no header, no key. Started from a terminal, the program keeps
// it in the working directory of the moment it is read or written, not in the program's
// folder; started from the desktop's menu, in the user's configuration folder, where the
// desktop keeps every program's settings. Every fault here is passed over quietly: a settings
// file never stops the program from starting or from closing.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace tavrix::platform {

inline constexpr char kSettingsFileName[] = "Tavrix.ini";

/// The folder of the user's configuration folder that holds the file.
inline constexpr char kUserConfigSubfolder[] = "tavrix";

/// "Tavrix.ini" in the current working directory, resolved now.
QString SettingsFilePath();

/// "tavrix/Tavrix.ini" in the user's configuration folder: `xdgConfigHome` when it is an
/// absolute path, otherwise ".config" in `home` when that is one. Nothing when neither is: an
/// empty or relative value means nothing, as the XDG base-directory rules say.
std::optional<QString> UserConfigSettingsPath(const QString& xdgConfigHome, const QString& home);

/// The same from XDG_CONFIG_HOME and HOME as they are now.
std::optional<QString> UserConfigSettingsPath();

/// Makes each missing folder of the absolute path `folder`, from the root down, with mode
/// 0700 (less what the umask takes); a folder that exists keeps its mode. True when `folder`
/// is then a folder.
bool MakeFolders(const QString& folder);

/// The option the first item of `contents` holds, or nothing when there is no item at all.
/// Blanks and line breaks before the item are skipped; the item ends at a blank, a comma, a
/// line break or the end. A plain whole number other than 0 reads as on; 0 and anything that
/// is not a plain whole number read as off.
std::optional<bool> ParseSettings(QByteArrayView contents);

/// Reads the file at `path`; nothing when it is missing, holds no item or is not a regular
/// file. A link is followed only to a regular file; a FIFO or a device is never opened.
std::optional<bool> ReadSettingsFile(const QString& path);

/// What the file holds for the option: " 1 \r\n" when on, " 0 \r\n" when off.
QByteArray SettingsFileBytes(bool replaceWithAnswer);

/// Writes the file at `path` as a new file renamed onto the name, so that a failure at any
/// step leaves the old file as it was and a link under the name is replaced, never written
/// through. The new file, named `path` and "." and 16 hex digits until it is renamed, keeps
/// an old file's permission bits. A FIFO, a device, a socket or a folder under the name, and a
/// file the user may not write, are left alone. A writable file in a folder that is not
/// writable is written in place instead. False on every fault. Whatever the result, the new
/// files that stopped saves left in the folder more than ten minutes ago go afterwards.
bool WriteSettingsFile(const QString& path, bool replaceWithAnswer);

} // namespace tavrix::platform
