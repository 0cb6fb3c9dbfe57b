// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer line (object name "Otvet"): the answer or the message that ended a run.
//
// It has no accessible name of its own, so its name is its text, and a screen reader speaks
// each new answer when the name changes. A run writes it once, with its final text, and that
// write is one name change even when the text is the one already shown (the same message
// after another try), so every answer and every message is heard once.
//
// A text too long for the line shows whole in a tip when the mouse rests on it.
//
// The text can be selected with the mouse, but the line takes no focus: the keyboard stays
// with the field and the lists.

#include <QLabel>
#include <optional>

namespace tavrix::ui {

class AnswerLine final : public QLabel {
    Q_OBJECT

public:
    explicit AnswerLine(QWidget* parent = nullptr);

    /// Shows a run's text, as one change of the accessible name.
    void showText(const QString& text);

    /// What "Копировать" takes: the selected text, or the whole line when nothing is selected.
    QString copiedText() const;
    /// What "Копировать число" takes: the answer without "Ответ: ", or nothing while the line
    /// holds no answer (a message, or a run that has not answered yet).
    std::optional<QString> answerNumber() const;

    /// True when the text needs more rows than the line has, so that part of it is hidden.
    bool isCut() const;

protected:
    bool event(QEvent* event) override;
};

} // namespace tavrix::ui
