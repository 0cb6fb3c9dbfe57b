// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <algorithm>
#include <tavrix/platform/SettingsFile.hpp>

namespace tavrix::platform {

namespace {

bool IsLeadingFiller(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsItem(char c) {
    return IsLeadingFiller(c) || c == ',';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// On for a plain whole number other than zero; off for zero and for everything that is not a
/// plain whole number.
bool ItemValue(QByteArrayView item) {
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) {
        item = item.sliced(1);
    }
    if (item.empty() || !std::all_of(item.begin(), item.end(), IsDigit)) {
        return false;
    }
    return !std::all_of(item.begin(), item.end(), [](char c) { return c == '0'; });
}

} // namespace

QString SettingsFilePath() {
    return QDir::current().absoluteFilePath(kSettingsFileName);
}

std::optional<QString> UserConfigSettingsPath(const QString& xdgConfigHome, const QString& home) {
    const auto isAbsolute = [](const QString& path) { return path.startsWith(u'/'); };
    QString configFolder;
    if (isAbsolute(xdgConfigHome)) {
        configFolder = xdgConfigHome;
    } else if (isAbsolute(home)) {
        configFolder = home + QStringLiteral("/.config");
    } else {
        return std::nullopt;
    }
    return QDir::cleanPath(configFolder + u'/' + QLatin1StringView(kUserConfigSubfolder) + u'/' +
                           QLatin1StringView(kSettingsFileName));
}

std::optional<QString> UserConfigSettingsPath() {
    return UserConfigSettingsPath(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                  qEnvironmentVariable("HOME"));
}

std::optional<bool> ParseSettings(QByteArrayView contents) {
    const auto* start = std::find_if_not(contents.begin(), contents.end(), IsLeadingFiller);
    if (start == contents.end()) {
        return std::nullopt;
    }
    const auto* end = std::find_if(start, contents.end(), EndsItem);
    return ItemValue(QByteArrayView(start, end));
}

QByteArray SettingsFileBytes(bool replaceWithAnswer) {
    // The blank before the digit is the place of a sign, the one after it ends the item.
    return replaceWithAnswer ? QByteArrayLiteral(" 1 \r\n") : QByteArrayLiteral(" 0 \r\n");
}

} // namespace tavrix::platform
