// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clipboard the test holds: it may hold no text at all, it counts the writes, and it keeps
// the HTML form of the last write that had one.

#include <QString>
#include <optional>
#include <tavrix/platform/Clipboard.hpp>
#include <utility>

namespace tavrix::support {

class FakeClipboard final : public platform::Clipboard {
public:
    bool hasText() const override { return text_.has_value(); }
    QString text() const override { return text_.value_or(QString()); }
    void setText(const QString& text) override {
        text_ = text;
        html.clear();
        ++writes;
    }
    void setTextAndHtml(const QString& text, const QString& htmlForm) override {
        text_ = text;
        html = htmlForm;
        ++writes;
    }

    /// Puts `text` on the clipboard, or empties it, without counting a write.
    void hold(std::optional<QString> text) { text_ = std::move(text); }
    int writes = 0;
    /// The HTML form of the last write; empty when it had none.
    QString html;

private:
    std::optional<QString> text_;
};

} // namespace tavrix::support
