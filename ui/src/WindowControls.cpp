// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLabel>
#include <tavrix/ui/AnswerLine.hpp>
#include <tavrix/ui/ExpressionField.hpp>
#include <tavrix/ui/StepListModel.hpp>
#include <tavrix/ui/StepListView.hpp>
#include <tavrix/ui/ToolTipText.hpp>
#include <tavrix/ui/WindowControls.hpp>
#include <tavrix/ui/WindowLayout.hpp>

namespace tavrix::ui {

namespace {

// A heading: sized to its text, from its top-left corner.
QLabel* Heading(QWidget& client, const char* name, const QString& caption,
                const layout::Place& place, int dpi) {
    auto* label = new QLabel(caption, &client);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(layout::BoldFont());
    label->move(layout::ToPixels(place, dpi).topLeft());
    // The size is taken from the caption in the font set above, so this has to follow setFont.
    // Only the corner of the place is used; its width and height have no effect here.
    label->adjustSize();
    return label;
}

AnswerLine* Answer(QWidget& client, int dpi) {
    auto* answer = new AnswerLine(&client);
    answer->setObjectName(QStringLiteral("Otvet"));
    answer->setFont(layout::BoldFont());
    answer->setGeometry(layout::ToPixels(layout::kAnswerLine, dpi));
    return answer;
}

// The view keeps a pointer to the model and does not take ownership of it, so the model must live
// as long as the list shows it. BuildControls passes models that are built with the same client as
// the list.
StepListView* StepList(QWidget& client, const char* name, const QString& accessibleName,
                       StepListModel& model, const layout::Place& place, int dpi) {
    auto* list = new StepListView(&client);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setFont(layout::ListFont());
    list->setModel(&model);
    list->setGeometry(layout::ToPixels(place, dpi));
    return list;
}

} // namespace

// Builds the controls in pixels for the one dpi given. Each geometry is set once here and no
// layout manager is involved, so a change of dpi later does not move or resize anything by itself.
WindowControls BuildControls(QWidget& client, int dpi, const KeyColours& keyColours) {
    client.setFixedSize(layout::ToPixels(layout::kClientArea, dpi).size());
    WindowControls controls;
    controls.expressionHeading = Heading(client, "Label1", QStringLiteral("Введите пример:"),
                                         layout::kExpressionHeading, dpi);
    controls.expressionField = new ExpressionField(&client);
    controls.expressionField->setFont(layout::BoldFont());
    controls.expressionField->setGeometry(layout::ToPixels(layout::kExpressionField, dpi));
    // The lambda below captures this local pointer by value. Capturing controls by reference
    // instead would leave the filter with a dangling reference once this function returns.
    ExpressionField* field = controls.expressionField;
    field->installEventFilter(
        new WrappedToolTip(kFieldToolTipLength, field, [field] { return field->marks(); }));
    controls.answerLine = Answer(client, dpi);

    // Both models must exist before the lists, because StepList is handed a reference made from
    // these pointers. Only the actions ask for kEveryLineWhole; the remainders take the
    // constructor's default.
    controls.actions = new StepListModel(&client, solution::kEveryLineWhole);
    controls.remainders = new StepListModel(&client);
    controls.actionHeading =
        Heading(client, "DirT", QStringLiteral("Список действий:"), layout::kActionHeading, dpi);
    controls.actionList = StepList(client, "DirC", QStringLiteral("Список действий"),
                                   *controls.actions, layout::kActionList, dpi);
    controls.remainderHeading = Heading(client, "Label2", QStringLiteral("Остаток примера:"),
                                        layout::kRemainderHeading, dpi);
    controls.remainderList = StepList(client, "DirPr", QStringLiteral("Остаток примера"),
                                      *controls.remainders, layout::kRemainderList, dpi);

    controls.keypad = new Keypad(client, dpi, keyColours);
    // Each call links one pair, so the second must start from the widget where the first ended:
    // expression, actions, remainders.
    QWidget::setTabOrder(controls.expressionField, controls.actionList);
    QWidget::setTabOrder(controls.actionList, controls.remainderList);
    return controls;
}

} // namespace tavrix::ui
