#pragma once

#include <optional>

#include "game/contest/model/contestTables.h"

/// The action under which a kind of contest asks each thing. A kind lacks what only the other's screens ask.
struct ContestActions {
    int state = 0;
    int awards = 0;
    int saveLineUp = 0;
    int notices = 0;
    int attack = 0;
    int withdraw = 0;
    int manorDetail = 0;
    int withdrawAndAttack = 0;
    int contributions = 0;
    std::optional<int> currentRank;
    std::optional<int> roleRank;
    std::optional<int> scoreCompare;
    std::optional<int> crossRank;
};

/// All that sets one kind of contest apart from the other.
struct ContestBackEnd {
    const DesignTable<ManorRow>& manors;
    ContestActions actions;
    const char* raidBonusSetting;
    int firstPushId = 0;

    /// The push ids of the slots 1 to 10.
    std::array<int, 10> getPushTable() const;
};

namespace pvpMod {

/// That of the current kind.
const ContestBackEnd& backEnd();

}  // namespace pvpMod
