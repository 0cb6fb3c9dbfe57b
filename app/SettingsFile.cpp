#include "app/SettingsFile.hpp"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace tavrix::app {

namespace {

// The item sits at the very start of the file; nothing beyond this is ever needed.
constexpr qint64 kMaxSettingsBytes = 64 * 1024;

bool IsLeadingFiller(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EndsItem(char c) {
    return IsLeadingFiller(c) || c == ',';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// 0 for a plain whole number that is zero, 1 for any other plain whole number, and 0 for
/// everything that is not a plain whole number.
std::int32_t ItemValue(QByteArrayView item) {
    if (!item.empty() && (item.front() == '-' || item.front() == '+')) {
        item = item.sliced(1);
    }
    if (item.empty() || !std::all_of(item.begin(), item.end(), IsDigit)) {
        return 0;
    }
    const bool zero = std::all_of(item.begin(), item.end(), [](char c) { return c == '0'; });
    return zero ? 0 : 1;
}

} // namespace

QString SettingsFilePath() {
    return QDir::current().absoluteFilePath(kSettingsFileName);
}

std::optional<std::int32_t> ParseSettings(QByteArrayView contents) {
    const auto* start = std::find_if_not(contents.begin(), contents.end(), IsLeadingFiller);
    if (start == contents.end()) {
        return std::nullopt;
    }
    const auto* end = std::find_if(start, contents.end(), EndsItem);
    return ItemValue(QByteArrayView(start, end));
}

std::optional<std::int32_t> ReadSettingsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return ParseSettings(file.read(kMaxSettingsBytes));
}

QByteArray SettingsFileBytes(std::int32_t value) {
    // The blank before the digit is the place of a sign, the one after it ends the item.
    return value == 0 ? QByteArrayLiteral(" 0 \r\n") : QByteArrayLiteral(" 1 \r\n");
}

bool WriteSettingsFile(const QString& path, std::int32_t value) {
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = SettingsFileBytes(value);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
    }
    return file.commit();
}

} // namespace tavrix::app
