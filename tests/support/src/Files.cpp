// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFile>
#include <tavrix/support/Files.hpp>

namespace tavrix::support {

// An existing empty file gives empty bytes, so it stays distinct from kMissingFile.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : kMissingFile;
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // QFile buffers writes, so the flush brings a late write error into the result.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

} // namespace tavrix::support
