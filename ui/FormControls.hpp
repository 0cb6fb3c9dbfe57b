#pragma once
// The controls of the main window's client area, built at their places with their captions
// and fonts. Nothing here reacts to anything: frmForma wires them.

#include "ui/Keypad.hpp"

class QLabel;
class QWidget;

namespace tavrix::ui {

class ExpressionField;
class StepListModel;
class StepListView;

struct FormControls {
    QLabel* Label1 = nullptr;
    ExpressionField* Primer = nullptr;
    QLabel* Otvet = nullptr;
    QLabel* DirT = nullptr;
    StepListView* DirC = nullptr;
    QLabel* Label2 = nullptr;
    StepListView* DirPr = nullptr;
    StepListModel* actions = nullptr;    ///< the lines DirC shows
    StepListModel* remainders = nullptr; ///< the lines DirPr shows
    Keypad* keypad = nullptr;
};

/// Builds every control on `client`, which takes the size of the client area.
FormControls BuildControls(QWidget& client, int dpi, const KeyColours& keyColours);

} // namespace tavrix::ui
