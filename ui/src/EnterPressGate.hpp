// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets a release of Enter through to a widget only when that widget had the press, and only
// once a press: the auto-repeat of a held Enter, and the release of an Enter that was pressed
// somewhere else (the Enter that closed a message box or the About window, with the focus back
// in the widget by the time the key comes up), are swallowed.

#include <QObject>

class QWidget;

namespace tavrix::ui {

class EnterPressGate final : public QObject {
    Q_OBJECT

public:
    /// Watches `widget`, and lives as long as it does.
    explicit EnterPressGate(QWidget& widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace tavrix::ui
