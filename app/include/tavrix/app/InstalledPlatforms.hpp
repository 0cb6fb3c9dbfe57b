// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the Qt platform plugins that are installed, found as Qt itself finds them but
// before any application object exists, so that a wrong -platform is answered in the program's
// own words instead of Qt's abort.

#include <QString>
#include <QStringList>

namespace tavrix::app {

/// The keys of every platform plugin in the folders Qt looks in: those of `pluginPath` (the
/// value of -platformpluginpath, folders split by ":"), or of QT_QPA_PLATFORM_PLUGIN_PATH when
/// it is empty, then "platforms" in Qt's plugin folder and in each folder of QT_PLUGIN_PATH.
QStringList InstalledPlatforms(const QString& pluginPath);

} // namespace tavrix::app
