// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The action list and the remainder list hold one line per step each, so line n of one and
// line n of the other belong together: selecting a step in either list selects it in the
// other, and the two scroll as one.

namespace tavrix::ui {

class StepListView;

void MirrorLists(StepListView& first, StepListView& second);

} // namespace tavrix::ui
