// The step list model: a batch of lines arrives as one insertion after the lines already
// there, a reset empties it, and lines are shown as the UTF-8 text the engine wrote.

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <tavrix/support/QtPrinters.hpp>
#include <tavrix/ui/StepListModel.hpp>

namespace tavrix::ui {
namespace {

TEST(StepListModel, AppendsABatchAsOneInsertionAfterTheExistingLines) {
    StepListModel model;
    model.append({" 1) 3*4= 12"});
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

    model.append({" 2) 2+12= 14", " 3) 14-1= 13"});

    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 1);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 2);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0)).toString(), Q(u" 1) 3*4= 12"));
    EXPECT_EQ(model.data(model.index(2)).toString(), Q(u" 3) 14-1= 13"));
}

TEST(StepListModel, AnEmptyBatchChangesNothing) {
    StepListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.append({});
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(StepListModel, ClearEmptiesTheListThroughAReset) {
    StepListModel model;
    model.append({" 1) 3*4= 12", " 2) 2+12= 14"});
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.clear();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data(model.index(0)).isValid());
}

TEST(StepListModel, ShowsUtf8LinesOnlyAsTheirDisplayText) {
    StepListModel model;
    model.append({"Квадратный корень из -4"});
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first).toString(), Q(u"Квадратный корень из -4"));
    EXPECT_FALSE(model.data(first, Qt::ToolTipRole).isValid())
        << "the list's tooltip is the list's own, not one per line";
    EXPECT_FALSE(model.data(model.index(1)).isValid());
}

TEST(StepListModel, LaysOutOnlyTheStartOfALongLineButKeepsItWhole) {
    const std::string remainder = " 1) " + std::string(32000, '7');
    std::string cyrillic(StepListModel::kShownLength - 1, ' ');
    cyrillic += "жж"; // the first ж straddles the cut
    StepListModel model;
    model.append({remainder, cyrillic});

    const QString shown = model.data(model.index(0)).toString();
    EXPECT_EQ(shown.size(), static_cast<qsizetype>(StepListModel::kShownLength));
    EXPECT_TRUE(shown.startsWith(Q(u" 1) 777")));
    EXPECT_EQ(model.data(model.index(0), StepListModel::kLineRole).toString(),
              QString::fromStdString(remainder));

    const QString cut = model.data(model.index(1)).toString();
    EXPECT_EQ(cut, QString(static_cast<qsizetype>(StepListModel::kShownLength - 1), u' '))
        << "cut before the character, not through it";
    EXPECT_EQ(model.data(model.index(1), StepListModel::kLineRole).toString().right(2), Q(u"жж"));
}

} // namespace
} // namespace tavrix::ui
