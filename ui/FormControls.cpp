/*
 * Creates the controls of the client area and returns plain pointers to them. Each place is given
 * in twips and turned into pixels for the given dpi, so positions and sizes are changed in the
 * layout constants, not here. The labels are children of the client widget, which deletes them.
 * Each step model is built before the list that shows it, because the list builder takes the model
 * by reference.
 */
#include "ui/FormControls.hpp"

#include "ui/ExpressionField.hpp"
#include "ui/FormLayout.hpp"
#include "ui/StepListModel.hpp"
#include "ui/StepListView.hpp"

#include <QLabel>

namespace tavrix::ui {

namespace {

// A heading: sized to its text, from its top-left corner.
QLabel* Heading(QWidget& client, const char* name, const QString& caption,
                const layout::Twips& place, int dpi) {
    auto* label = new QLabel(caption, &client);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(layout::BoldFont());
    label->move(layout::ToPixels(place, dpi).topLeft());
    // Needs the font set first, since the size comes from the text in that font; the width and
    // height in the given place are not used.
    label->adjustSize();
    return label;
}

QLabel* AnswerLine(QWidget& client, int dpi) {
    auto* answer = new QLabel(&client);
    answer->setObjectName(QStringLiteral("Otvet"));
    answer->setAccessibleName(QStringLiteral("Ответ"));
    answer->setFont(layout::BoldFont());
    answer->setGeometry(layout::ToPixels(layout::kOtvet, dpi));
    // Two lines' height: the longest message wraps onto the second line.
    answer->setWordWrap(true);
    answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Shows characters such as "<" as they are; by default QLabel guesses whether a text is rich
    // text.
    answer->setTextFormat(Qt::PlainText);
    return answer;
}

StepListView* StepList(QWidget& client, const char* name, const QString& accessibleName,
                       StepListModel& model, const layout::Twips& place, int dpi) {
    auto* list = new StepListView(&client);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setFont(layout::ListFont());
    // The view does not take ownership of the model, which must stay alive as long as the list
    // shows it.
    list->setModel(&model);
    list->setGeometry(layout::ToPixels(place, dpi));
    return list;
}

} // namespace

FormControls BuildControls(QWidget& client, int dpi, const KeyColours& keyColours) {
    client.setFixedSize(layout::ToPixels(layout::kClientArea, dpi).size());
    FormControls controls;
    controls.Label1 =
        Heading(client, "Label1", QStringLiteral("Введите пример:"), layout::kLabel1, dpi);
    controls.Primer = new ExpressionField(&client);
    controls.Primer->setFont(layout::BoldFont());
    controls.Primer->setGeometry(layout::ToPixels(layout::kPrimer, dpi));
    controls.Otvet = AnswerLine(client, dpi);

    controls.actions = new StepListModel(&client);
    controls.remainders = new StepListModel(&client);
    controls.DirT = Heading(client, "DirT", QStringLiteral("Список действий:"), layout::kDirT, dpi);
    controls.DirC = StepList(client, "DirC", QStringLiteral("Список действий"), *controls.actions,
                             layout::kDirC, dpi);
    controls.Label2 =
        Heading(client, "Label2", QStringLiteral("Остаток примера:"), layout::kLabel2, dpi);
    controls.DirPr = StepList(client, "DirPr", QStringLiteral("Остаток примера"),
                              *controls.remainders, layout::kDirPr, dpi);

    controls.keypad = new Keypad(client, dpi, keyColours);
    // Tab goes from the field to DirC and then to DirPr. The second call continues the chain the
    // first one made, so their order matters.
    QWidget::setTabOrder(controls.Primer, controls.DirC);
    QWidget::setTabOrder(controls.DirC, controls.DirPr);
    return controls;
}

} // namespace tavrix::ui
