// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole run's lines put into stores, for the solutions built from a run the caller holds.

#include <tavrix/engine/Calculate.hpp>
#include <tavrix/solution/LineStore.hpp>

namespace tavrix::solution {

struct StoredRun {
    LineStore actions;
    LineStore remainders;
};

inline StoredRun Stored(const engine::CalcRun& run) {
    StoredRun stored;
    for (const std::string& line : run.actions) {
        stored.actions.append(line);
    }
    for (const std::string& line : run.remainders) {
        stored.remainders.append(line);
    }
    return stored;
}

} // namespace tavrix::solution
