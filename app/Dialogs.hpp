#pragma once
// The program's modal message boxes, behind an interface so that tests can answer them.

#include <QString>

class QWidget;

namespace tavrix::app {

class Dialogs {
public:
    virtual ~Dialogs() = default;
    /// A box with the error icon and a single OK button; returns when it is closed.
    virtual void showError(QWidget* parent, const QString& title, const QString& text) = 0;
    /// A box with Yes and No, no icon, Yes the default; true when the answer is Yes.
    virtual bool askYesNo(QWidget* parent, const QString& title, const QString& text) = 0;
};

/// The real boxes, drawn by QMessageBox with the system's button captions.
class QtDialogs final : public Dialogs {
public:
    void showError(QWidget* parent, const QString& title, const QString& text) override;
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override;
};

} // namespace tavrix::app
