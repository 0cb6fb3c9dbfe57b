/*
 * Overloads that GoogleTest picks up to print Qt values when an assertion fails. They stand in the
 * global namespace, beside the Qt types, where argument-dependent lookup finds them for tests in
 * any namespace.
 */
#pragma once
// Readable failure messages for Qt values in GoogleTest assertions.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <ostream>

// Hex makes blanks and line ends visible: a 1 between two spaces, then CR LF, prints as 20 31 20
// 0d 0a.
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
