// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The controls of the main window's client area, built at their places with their captions
// and fonts. Nothing here reacts to anything: MainWindow wires them. The object names stay the
// window's own: "Label1", "Primer", "Otvet", "DirT", "DirC", "Label2", "DirPr", "Knopka0"….

#include <tavrix/ui/Keypad.hpp>

class QLabel;
class QWidget;

namespace tavrix::ui {

class AnswerLine;
class ExpressionField;
class StepListModel;
class StepListView;

struct WindowControls {
    QLabel* expressionHeading = nullptr; ///< "Введите пример:"
    ExpressionField* expressionField = nullptr;
    AnswerLine* answerLine = nullptr;
    QLabel* actionHeading = nullptr; ///< "Список действий:"
    StepListView* actionList = nullptr;
    QLabel* remainderHeading = nullptr; ///< "Остаток примера:"
    StepListView* remainderList = nullptr;
    StepListModel* actions = nullptr;    ///< the lines actionList shows
    StepListModel* remainders = nullptr; ///< the lines remainderList shows
    Keypad* keypad = nullptr;
};

/// Builds every control on `client`, which takes the size of the client area.
WindowControls BuildControls(QWidget& client, int dpi, const KeyColours& keyColours);

} // namespace tavrix::ui
