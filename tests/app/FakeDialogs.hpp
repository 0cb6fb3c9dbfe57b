#pragma once
// Message boxes answered by the test: each question is recorded and gets the answer set.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <tavrix/platform/Dialogs.hpp>

namespace tavrix::app::test {

class FakeDialogs final : public platform::Dialogs {
public:
    void showError(QWidget* /*parent*/, const QString& /*title*/,
                   const QString& /*text*/) override {
        ++errors;
    }
    bool askYesNo(QWidget* parent, const QString& title, const QString& text) override {
        ++questions;
        lastParent = parent;
        lastTitle = title;
        lastText = text;
        return answerYes;
    }

    bool answerYes = false;
    int questions = 0;
    int errors = 0;
    QPointer<QWidget> lastParent;
    QString lastTitle;
    QString lastText;
};

} // namespace tavrix::app::test
