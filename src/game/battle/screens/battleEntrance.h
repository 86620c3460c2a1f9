#pragma once

#include "game/battle/screens/armyGroup.h"

/// What comes before the first action.
namespace battleEntrance {

struct Entrance {
    std::vector<ArmyGroup> armies;
    /// Jolts as each army lands.
    Object ground;
    /// Called as every other army lands.
    std::function<void()> onThud;
    std::function<void()> onEnd;
};

/// The attacker's armies drop onto the field one after another.
void battleEntrance_view(const Entrance& entrance);

struct Contender {
    std::string name;
    std::int64_t power = 0;
};

struct Versus {
    Group parent;
    battle::BySide<Contender> sides;
    std::string startSide;
    std::optional<std::int64_t> randomSeed;
    /// Called once, with the time until the panel is out of the way.
    std::function<void(Millis delay)> handOver;
};

/// The panel whose pointer stops on the side that acts first. A touch cuts it short.
void battleVersus_view(const Versus& versus);

}  // namespace battleEntrance
