#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <tavrix/platform/SettingsFile.hpp>

namespace tavrix::platform {

namespace {

// The item sits at the very start of the file; nothing beyond this is ever needed.
constexpr qint64 kMaxSettingsBytes = qint64{64} * 1024;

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

std::optional<bool> ParseSettings(QByteArrayView contents) {
    const auto* start = std::find_if_not(contents.begin(), contents.end(), IsLeadingFiller);
    if (start == contents.end()) {
        return std::nullopt;
    }
    const auto* end = std::find_if(start, contents.end(), EndsItem);
    return ItemValue(QByteArrayView(start, end));
}

std::optional<bool> ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ParseSettings(file.read(kMaxSettingsBytes));
}

QByteArray SettingsFileBytes(bool replaceWithAnswer) {
    // The blank before the digit is the place of a sign, the one after it ends the item.
    return replaceWithAnswer ? QByteArrayLiteral(" 1 \r\n") : QByteArrayLiteral(" 0 \r\n");
}

bool WriteSettingsFile(const QString& path, bool replaceWithAnswer) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = SettingsFileBytes(replaceWithAnswer);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
    }
    return file.commit();
}

} // namespace tavrix::platform
