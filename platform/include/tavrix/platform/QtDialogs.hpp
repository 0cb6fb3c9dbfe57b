// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real message boxes, drawn by QMessageBox with the system's button captions.

#include <tavrix/platform/Dialogs.hpp>

namespace tavrix::platform {

class QtDialogs final : public Dialogs {
public:
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace tavrix::platform
