#pragma once

#include "game/world/model/cfgTransMod.h"
#include "game/world/sceneNames.h"

/// What a tap on scenery, a fixed building or a bandit fort shows.
namespace buildingInfoDialog {

struct Options {
    /// Both are object ids of fixed buildings, or 0.
    int buildingId = 0;
    int dialogId = 0;
    Ref<const DungeonFortRow> fortCfg;
};

void create(const Options& options);

}  // namespace buildingInfoDialog
