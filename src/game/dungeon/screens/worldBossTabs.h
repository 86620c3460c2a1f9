#pragma once

#include "platform/display.h"

enum class RankKind { role, alliance };

/// The damage ranking of the players, with their challenge buttons, or of the alliances.
namespace worldBossRankDialog {
Group create(const Group& parent, RankKind kind);
}

/// The formation of the player's army at the boss, and its recall.
namespace worldBossFormationDialog {
Group create(const Group& parent);
}
