#pragma once

#include <functional>

#include "game/common/map/allianceElements.h"
#include "game/common/map/cityElement.h"
#include "game/common/map/elementPool.h"
#include "game/common/map/fixedElements.h"
#include "game/common/map/groundPieces.h"
#include "game/common/map/monsterElement.h"
#include "game/common/map/resourceElement.h"

namespace mapElementMod {

/// The state of the module while a map is open. Each pool has a layer of its own, from the bottom up in this order.
struct Pools {
    Group root = display::newGroup();
    Group holding = display::newGroup(root);

    ElementPool<TerrainPiece> terrain{display::newGroup(root), holding};
    ElementPool<DecoratePiece> decorations{display::newGroup(root), holding};
    ElementPool<ResourceElement> mines{display::newGroup(root), holding};
    ElementPool<SceneryElement> scenery{display::newGroup(root), holding};
    ElementPool<NpcBuildingElement> npcBuildings{display::newGroup(root), holding};
    ElementPool<MonsterElement> monsters{display::newGroup(root), holding};
    ElementPool<CityElement> cities{display::newGroup(root), holding};
    ElementPool<FogPiece> fog{display::newGroup(root), holding};
    ElementPool<HeadquartersElement> headquarters{display::newGroup(root), holding};
    ElementPool<TowerElement> towers{display::newGroup(root), holding};
    Group bossLayer = display::newGroup(root);

    std::function<void(int x, int y)> takeOffTile;
};

/// Empty while no map is open.
Ref<Pools> pools();

}  // namespace mapElementMod
