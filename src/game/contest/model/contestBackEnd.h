#pragma once

#include <optional>

#include "game/contest/model/actions.h"
#include "game/contest/model/contestPushes.h"
#include "game/contest/model/contestTables.h"

/// All that sets one kind of contest apart from the other.
struct ContestBackEnd {
    const DesignTable<ManorRow>& manors;
    const contestActions::ContestActions& actions;
    const char* raidBonusSetting;
    const contestPushes::ContestPushes& pushes;

    /// The ids of `pushes`, in their order.
    std::array<int, 10> getPushTable() const;
};

namespace pvpMod {

/// That of the current kind.
const ContestBackEnd& backEnd();

}  // namespace pvpMod
