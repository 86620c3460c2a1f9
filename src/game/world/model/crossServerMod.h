#pragma once

#include <string>
#include <vector>

#include "base/record.h"

/// The texts of a fixed building of the world map.
struct WorldBuildingRow {
    std::string Title;
    std::string Desc;
    std::vector<int> NpcId;  ///< The characters met there.
    std::string WarningMsg;  ///< For a tap on a part of it that has no dialog.
};
RECORD(WorldBuildingRow, Title, Desc, NpcId, WarningMsg)

struct WorldNpcRow {
    std::string Name;
    int ImgId = 0;
    std::string Desc;
    int IsAppear = 1;
    std::vector<int> Content;  ///< Dialogue ids.
};
RECORD(WorldNpcRow, Name, ImgId, Desc, IsAppear, Content)

/// Where the fixed content of the world lives, and what its buildings and characters are called.
namespace crossServerMod {

enum class Layer { terrain, decorate, richRes, sight, forceBuilding };

/// The name of the module that holds one block of a layer.
std::string getBlockPath(Layer layer, int column, int row);
std::string getSmallMapConfigPath();
std::string getWorldDungeonFortPath();

Ref<const WorldNpcRow> getWorldNpcConfig(int objectId);
Ref<const WorldBuildingRow> getWorldForceBuildingConfig(int objectId);
/// A line that a character says; empty for an unknown id.
std::string getWorldNpcDialogue(int dialogueId);

}  // namespace crossServerMod
