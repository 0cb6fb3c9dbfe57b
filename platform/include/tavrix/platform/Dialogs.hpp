// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's modal message boxes, behind an interface so that tests can answer them.

#include <QString>

class QWidget;

namespace tavrix::platform {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// A box with the error icon and a single OK button; returns when it is closed.
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    /// A box with Yes and No, no icon, Yes the default; true when the answer is Yes. Closing
    /// the box, by its [x] or Esc, answers No.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

} // namespace tavrix::platform
