#pragma once
// Lets GoogleTest print Qt strings readably in failure messages.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

/// A QString from a UTF-16 literal, for comparisons in expectations.
inline QString Q(const char16_t* text) {
    return QString::fromUtf16(text);
}
