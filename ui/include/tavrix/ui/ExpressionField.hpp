// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression field (object name "Primer"): the line edit that shows an EditModel. It hands
// the model its key presses, the Edit menu's commands and the program's writes, shows the
// model's text, caret and selection after each of them, and tells the model of every caret or
// selection change the line edit makes itself (the mouse, Shift+arrows, select-all, focus).
// What any input does to the text is the model's alone.
//
// It keeps one promise to everything that writes it: every write raises changed() before the
// write returns, exactly once, also when the text written equals the old one. A whole-text
// assignment holds the caret at 0 while changed() runs; typed edits report the caret where
// the edit left it.
//
// Text enters only through the model: the line edit's own editing is closed (no drops, no
// drags, no input-method commits, no primary-selection paste, no context menu of its own, no
// undo, clipboard or select-all keys; those belong to the window's Edit menu, whose shortcuts
// the field lets through), and it holds at most kCapacity characters.

#include <QLineEdit>
#include <optional>
#include <tavrix/ui/EditModel.hpp>
#include <tavrix/ui/MarkedRow.hpp>

namespace tavrix::ui {

class ExpressionField final : public QLineEdit, private EditListener {
    Q_OBJECT

public:
    /// The most characters the field holds.
    static constexpr int kCapacity = EditModel::kCapacity;

    explicit ExpressionField(QWidget* parent = nullptr);

    /// Assigns the whole text. changed() runs with the caret at 0 and nothing selected.
    /// A text longer than the field holds is refused: nothing is written and false returned.
    /// The field forgets its auto pairs.
    bool assignText(const QString& text);
    /// The same for a calculation's answer, which changed() reports as WriteKind::Answer.
    bool assignAnswer(const QString& answer);

    /// Underlines characters [start, end) of the text, as a step list marks what its chosen
    /// step replaces. It changes nothing of the text, the caret, the selection or the history,
    /// and the field does not scroll to it; the next change of the text takes it away.
    void showMark(const CharacterRange& range);
    void clearMark();
    /// The mark as the field's tooltip shows it.
    RowMarks marks() const { return {std::nullopt, mark_}; }

    /// The Edit menu's Paste, with the clipboard's text (empty when it holds none). After the
    /// write, pasteDropped() names what the paste left out, if anything is worth a word.
    void paste(const QString& clipboardText);
    /// A load of a remainder (EditModel::load): the text the field holds already is not
    /// written again.
    LoadOutcome load(const QString& text);
    /// The Edit menu's Delete: takes the selection, if there is one.
    void deleteSelection();
    /// "Взять пример в скобки".
    void encloseInBrackets();
    /// A keypad key, by its sign (kKeypadKeys).
    void enterKeypadKey(QChar key);

    /// The caret value: the characters before the caret, which is the selection's start
    /// when text is selected.
    int caret() const;
    /// Puts the caret there, with nothing selected.
    void setCaret(int caret);

signals:
    /// The change notification.
    void changed(tavrix::ui::WriteKind kind);
    /// Enter was typed, or the keypad's "=" used. Enter is never inserted; whether it
    /// calculates is the window's call.
    void calculationAsked();
    /// A paste dropped characters: `note` names them, for the answer line.
    void pasteDropped(const QString& note);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void written(const TextWrite& write) override;
    void askedToCalculate() override;
    /// Shows the model's text, caret and selection; a replacement is shown as the line
    /// edit's own edit, so that it tells assistive tools what changed.
    void showModel(const std::optional<Replacement>& replacement = std::nullopt);
    void showReplacement(const Replacement& replacement);
    /// The line edit moved its caret or selection by itself.
    void onWidgetSelection();
    /// Hands the line edit the mark's text format: an input-method event with formats only,
    /// which leaves the text, the caret and the selection as they are.
    void showMarkFormat();

    EditModel model_;
    /// Set while the field shows the model, so that the line edit's own signals about it do
    /// not go back to the model as moves of the user's.
    bool showing_ = false;
    std::optional<CharacterRange> mark_;
};

} // namespace tavrix::ui
