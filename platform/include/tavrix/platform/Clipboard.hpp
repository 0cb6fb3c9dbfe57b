// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The clipboard's text format, and text with an HTML form beside it for pasting into
// documents, behind an interface so that tests can hold their own.

#include <QString>

namespace tavrix::platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;
    /// Puts both forms on the clipboard at once: a program that takes HTML pastes `html`,
    /// any other `text`.
    virtual void setTextAndHtml(const QString& text, const QString& html) = 0;
};

} // namespace tavrix::platform
