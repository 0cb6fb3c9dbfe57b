// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <QListView>
#include <tavrix/support/FakeDialogs.hpp>

namespace tavrix::support {

// Looks up the answer line and the action list by object name among the parent's children at the
// moment of the call, then stores the error. A null parent, or one without such children, gives an
// empty answer and -1.
void FakeDialogs::showError(QWidget* parent, const QString& title, const QString& text) {
    auto* answer = parent ? parent->findChild<QLabel*>(QStringLiteral("Otvet")) : nullptr;
    auto* actions = parent ? parent->findChild<QListView*>(QStringLiteral("DirC")) : nullptr;
    errors.push_back(ShownError{parent, title, text, answer ? answer->text() : QString(),
                                actions ? actions->model()->rowCount() : -1});
}

bool FakeDialogs::askYesNo(QWidget* parent, const QString& title, const QString& text) {
    questions.push_back(AskedQuestion{parent, title, text});
    return answerYes;
}

} // namespace tavrix::support
