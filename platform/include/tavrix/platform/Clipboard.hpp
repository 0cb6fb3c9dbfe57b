// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard's text format, behind an interface so that tests can hold their own.

#include <QString>

namespace tavrix::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
};

} // namespace tavrix::platform
