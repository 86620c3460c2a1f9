/*
 * Turns the strongholds of a dungeon reply into points of the map, first the own one, then the
 * enemies, then the allies. The own one also goes to dungeonMod, which builds its list of guards
 * from it.
 */
#include "game/dungeon/model/dungeonPoints.h"

#include "core/runtime/runtime.h"
#include "game/dungeon/model/dungeonMod.h"
#include "game/world/model/mapDataMod.h"

namespace mapDataMod {
namespace {

MapPoint toPoint(const DungeonNpc& stronghold) {
    const bool isCity = stronghold.ImageType == 1;
    return {.id = stronghold.Id,
            .x = stronghold.X,
            .y = stronghold.Y,
            .type = isCity ? enums::worldPointType::PLAYER : enums::worldPointType{},
            .name = stronghold.Name,
            .lv = stronghold.Level,
            .fireEndTime = stronghold.FireEndTime,
            .imageType = stronghold.ImageType,
            .imageId = stronghold.ImageId,
            .discipleNum = stronghold.DiscipleNum,
            .marchResponseId = stronghold.MarchResponseId,
            .isStronghold = true,
            .isDungeon = isCity};
}

}  // namespace

void saveDungeonMapData(const DungeonReply& dungeon) {
    dungeonMod::saveSelfDungeonData(dungeon.SelfNpcData);
    MapPoint own = toPoint(dungeon.SelfNpcData);
    // The own point carries the player's nickname in place of the name in the reply.
    own.name = runtime::data::Role.NickName;
    addDataInCoordinate(own);

    for (const auto& enemy : dungeon.NpcData) addDataInCoordinate(toPoint(enemy));
    for (const auto& ally : dungeon.FriendNpcData) {
        MapPoint point = toPoint(ally);
        // `isDungeon` is set for image type 1 alone, so an ally of another type is not marked as a
        // friend.
        point.isFriend = point.isDungeon;
        addDataInCoordinate(point);
    }
}

}  // namespace mapDataMod
