#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/enums/world.h"
#include "core/tables/designTable.h"
#include "game/world/model/cfgTransMod.h"

struct WorldMonsterTypeRow {
    int Type = 0;
    std::string Name;
};
RECORD(WorldMonsterTypeRow, Type, Name)

namespace getSetting {
extern DesignTable<WorldMonsterTypeRow> TcWorldMonsterType;
}

/// The fixed content of the world's tiles, and the design values of the map. These work on every scene.
namespace worldMapLogicMod {

struct Terrain {
    int tileId = 0;
    /// 2 upside down, 3 mirrored, 4 both; otherwise as drawn.
    int direction = 1;

    bool operator==(const Terrain&) const = default;
};

/// What stands on a tile for ever.
struct FixedObject {
    enum class Kind { richResource, scenery, building };

    Kind kind{};
    /// The resource type, the scenery id or the building's object id.
    int id = 0;
    /// Of a building: the object whose dialog a tap opens, or 0, and the piece of its picture.
    int dialogId = 0;
    int imageId = 0;

    bool operator==(const FixedObject&) const = default;
};

/// The tiles along each side of the world.
int getWorldSize();

/// The column and row of the block that holds the tile, each 1 to 5.
std::pair<int, int> getConfigFileXY(int x, int y);
std::optional<Terrain> getWorldTerrain(int x, int y);
std::optional<int> getWorldDecorate(int x, int y);
std::optional<FixedObject> getWorldResource(int x, int y);

/// What is drawn beyond the world's edge: the number of a "tile" picture with its direction, and a decoration.
bool isBeyondWorld(int x, int y);
Terrain getBorderTerrain(int x, int y);
std::optional<int> getBorderDecorate(int x, int y);

/// Whether that piece of a fixed building carries its name.
bool isNeedShowName(int imageId);
std::optional<double> getResCollectSpeed(int resourceType);
Ref<const WorldMonsterTypeRow> getMonsterTypeCfg(int monsterType);
Ref<const DungeonFortRow> getDungeonFortCfg(int x, int y);
/// The ingots that a relocation costs.
std::int64_t getMoveBaseCost();

}  // namespace worldMapLogicMod
