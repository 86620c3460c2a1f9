/*
 * Names the modules that hold the fixed world content and looks up the texts of its buildings and
 * characters. Paths are put together from a module name and a variant letter, and for map blocks
 * also a column and a row. An object on the map does not name its description itself: a link table
 * leads from the object id to the key of the description table, and describe follows that link for
 * both buildings and characters.
 */
#include "game/world/model/crossServerMod.h"

#include <fmt/format.h>

#include "core/tables/dataModule.h"

namespace crossServerMod {
namespace {

/// Each set of world data comes in variants, named by a letter. These are the ones in use.
namespace variant {
constexpr char smallMap = 'a';
constexpr char dungeonFort = 'a';
constexpr char terrain = 'a';
constexpr char decorate = 'a';
constexpr char richRes = 'a';
constexpr char sight = 'a';
// Shared by the building blocks and by both link tables, so the three change variant together and
// their object ids keep matching.
constexpr char force = 'a';
}  // namespace variant

// ObjId is the object on the map, SrcId the key of its row in the description table.
struct ObjectLink {
    int SrcId = 0;
    int ObjId = 0;
};
RECORD(ObjectLink, SrcId, ObjId)

struct DialogueRow {
    std::string Dialogue;
};
RECORD(DialogueRow, Dialogue)

std::string modulePath(std::string_view name, char letter) {
    // The name smallMap with the letter a gives config.crossServer.smallMap.a.
    return fmt::format("config.crossServer.{}.{}", name, letter);
}

std::string layerPath(Layer layer) {
    switch (layer) {
        case Layer::terrain:
            return modulePath("worldTerrain", variant::terrain);
        case Layer::decorate:
            return modulePath("worldDecorate", variant::decorate);
        case Layer::richRes:
            return modulePath("worldRichRes", variant::richRes);
        case Layer::sight:
            return modulePath("worldSight", variant::sight);
        // Takes Layer::forceBuilding; a layer added to the enum without a case here would also get
        // the building path.
        default:
            return modulePath("worldForceBuilding", variant::force);
    }
}

DataModule<std::vector<ObjectLink>> npcLinks{modulePath("worldForceNpcMdl", variant::force)};
DataModule<std::vector<ObjectLink>> buildingLinks{modulePath("worldForceBuildingMdl", variant::force)};
DataModule<std::map<int, WorldNpcRow>> worldNpcConfig{"config.world.worldNpcConfig"};
DataModule<std::map<int, WorldBuildingRow>> worldBuildingConfig{"config.world.worldBuildingConfig"};
DataModule<std::map<int, DialogueRow>> worldNpcContentConfig{"config.world.worldNpcContentConfig"};

// Searches the links in order, and the first one for the object decides: if its SrcId has no
// description the result is null, and later links are not tried. The result points into the table
// passed in, so it must not outlive that table.
template <class Description>
Ref<const Description> describe(int objectId, const std::vector<ObjectLink>& links,
                                const std::map<int, Description>& descriptions) {
    for (const auto& link : links) {
        if (link.ObjId != objectId) continue;
        const auto found = descriptions.find(link.SrcId);
        return found == descriptions.end() ? nullptr : &found->second;
    }
    return {};
}

}  // namespace

std::string getBlockPath(Layer layer, int column, int row) {
    // The terrain block at column 3, row 5 is config.crossServer.worldTerrain.a.3-5.
    return fmt::format("{}.{}-{}", layerPath(layer), column, row);
}

std::string getSmallMapConfigPath() {
    return modulePath("smallMap", variant::smallMap);
}

std::string getWorldDungeonFortPath() {
    return modulePath("worldDungeonFort", variant::dungeonFort);
}

Ref<const WorldNpcRow> getWorldNpcConfig(int objectId) {
    return describe(objectId, *npcLinks, *worldNpcConfig);
}

Ref<const WorldBuildingRow> getWorldForceBuildingConfig(int objectId) {
    return describe(objectId, *buildingLinks, *worldBuildingConfig);
}

std::string getWorldNpcDialogue(int dialogueId) {
    const auto found = worldNpcContentConfig->find(dialogueId);
    return found == worldNpcContentConfig->end() ? "" : found->second.Dialogue;
}

}  // namespace crossServerMod
