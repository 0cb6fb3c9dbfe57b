// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <tavrix/app/InstalledPlatforms.hpp>

namespace tavrix::app {

namespace {

// Empty parts are dropped, so an unset variable gives no folders at all. Kept, an empty part would
// mean the current directory to QDir, or "/platforms" at the root once the suffix is added.
QStringList Folders(const QString& list) {
    return list.split(QDir::listSeparator(), Qt::SkipEmptyParts);
}

} // namespace

QStringList InstalledPlatforms(const QString& pluginPath) {
    // These folders are searched as given, without "/platforms" added, unlike the general plugin
    // folders below. The variable is read only when `pluginPath` is empty.
    QStringList folders = Folders(
        pluginPath.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH") : pluginPath);
    for (const QString& pluginFolder : QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath)} +
                                           Folders(qEnvironmentVariable("QT_PLUGIN_PATH"))) {
        folders << pluginFolder + QStringLiteral("/platforms");
    }
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // A folder that does not exist lists no files and so adds nothing.
        for (const QString& file : dir.entryList(QDir::Files)) {
            // Only the plugin's metadata is read; the library itself is not loaded.
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
            // A file that is no Qt plugin has empty metadata; each missing step then turns into an
            // empty object or array, and the loop does not run.
            for (const QJsonValue key : metaData.value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray()) {
                if (const QString name = key.toString(); !name.isEmpty() && !names.contains(name)) {
                    names << name;
                }
            }
        }
    }
    return names;
}

} // namespace tavrix::app
