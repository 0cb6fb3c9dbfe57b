// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Readable failure messages for Qt values in GoogleTest assertions, and Q() for writing the
// expected strings.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

// GoogleTest finds a printer beside the type it prints, so these stay in the global
// namespace with the Qt types.

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "hex " << bytes.toHex(' ').toStdString();
}
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QUrl& url, std::ostream* out) {
    *out << '<' << url.toString().toStdString() << '>';
}

/// A QString from a UTF-16 literal, for comparisons in expectations.
inline QString Q(const char16_t* text) {
    return QString::fromUtf16(text);
}
