// SPDX-License-Identifier: GPL-3.0-or-later
#include "MirroredLists.hpp"

#include <QScrollBar>
#include <tavrix/ui/StepListView.hpp>

namespace tavrix::ui {

namespace {

void Follow(StepListView& leader, StepListView& follower) {
    QObject::connect(&leader, &StepListView::rowSelected, &follower, &StepListView::followRow);
    // Setting the value it already has raises nothing, so the two do not echo each other.
    QObject::connect(leader.verticalScrollBar(), &QScrollBar::valueChanged,
                     follower.verticalScrollBar(), &QScrollBar::setValue);
}

} // namespace

void MirrorLists(StepListView& first, StepListView& second) {
    Follow(first, second);
    Follow(second, first);
}

} // namespace tavrix::ui
