// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes that never show: each error and each question is recorded, and every
// question gets the answer the test set.

#include <QString>
#include <QWidget>
#include <tavrix/platform/Dialogs.hpp>
#include <vector>

namespace tavrix::support {

struct ShownError {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    /// What the main window showed while the box was up: its answer line and the number of
    /// lines in its action list (-1 when the parent is no main window).
    QString answerLine;
    int actionLines = 0;
};

struct AskedQuestion {
    QWidget* parent = nullptr;
    QString title;
    QString text;
};

class FakeDialogs final : public platform::Dialogs {
public:
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;

    std::vector<ShownError> errors;
    std::vector<AskedQuestion> questions;
    /// What every question is answered: true is "Да". No by default, so that a test that
    /// forgets to answer keeps its window.
    bool answerYes = false;
};

} // namespace tavrix::support
