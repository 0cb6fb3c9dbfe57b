// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard behind the Clipboard interface.

#include <tavrix/platform/Clipboard.hpp>

namespace tavrix::platform {

class QtClipboard final : public Clipboard {
public:
    bool hasText() const override;
    QString text() const override;
    void setText(const QString& text) override;
    void setTextAndHtml(const QString& text, const QString& html) override;
};

} // namespace tavrix::platform
