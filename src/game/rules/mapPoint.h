#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/record.h"
#include "base/wireId.h"
#include "core/enums/world.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/mapTile.h"

/// How a dynamic monster or fort is named on the map.
struct PointShowCfg {
    std::optional<std::string> OwnerName;
    std::optional<std::string> Name;
    std::optional<int> FlagId;
};
RECORD(PointShowCfg, OwnerName, Name, FlagId)

struct PointPet {
    int BeastType = 0;  ///< 0 for none.
    int BeastQuality = 0;
};
RECORD(PointPet, BeastType, BeastQuality)

/// Values of a watch tower's status.
namespace towerStatus {
inline constexpr int building = 0;
inline constexpr int built = 1;
inline constexpr int gone = 2;
}  // namespace towerStatus

/// What is known of the thing on one tile. The area fetch fills the fields of its kind; a tap adds the details.
struct MapPoint {
    static constexpr int shownAsMonster = 1;
    static constexpr int shownAsFort = 2;

    WireId id;  ///< Goes back as it came, a number as a number.
    int x = 0;
    int y = 0;
    /// Of no kind for an alliance building other than the headquarters.
    enums::worldPointType type{};
    /// A player's carries the alliance's tag.
    std::string name;
    int lv = 0;
    /// Of a mine: 2 held by another player, 3 by an ally. Of a tower: a `towerStatus`.
    int status = 0;
    std::optional<std::string> allianceId;
    std::string shortName;
    std::optional<int> flagId;

    // Mines
    std::int64_t resNum = 0;
    std::optional<std::string> defendName;
    std::string defendId;
    bool isEnemy = false;  ///< Set for the battle preparation when the mine is to be taken by force.

    // Cities
    std::int64_t fightPower = 0;
    int mainBuildingLv = 0;
    std::string fireEndTime;
    int cityStatus = 0;  ///< 1 broken into, 2 and above in ruins.
    PointPet spiritBeast;
    bool isWarProtect = false;
    std::optional<int> reachMaxDefendArmy;

    // Monsters
    int monsterType = 0;
    double armyPercent = 0;
    std::optional<std::int64_t> restArmyNum;
    std::optional<std::int64_t> initArmyNum;
    Awards awardList;

    // Dynamic monsters and forts
    int showType = 0;
    int elmType = 0;
    std::optional<PointShowCfg> showCfg;
    std::string taskType;
    std::string taskIntro;
    std::string taskDesc;

    // Alliance buildings and towers
    int buildType = 0;
    std::string rid;
    int range = 0;

    // Strongholds of a dungeon
    int imageType = 0;
    int imageId = 0;
    std::int64_t discipleNum = 0;
    int marchResponseId = 0;
    bool isStronghold = false;
    bool isDungeon = false;  ///< A stronghold that is drawn as a city.
    bool isFriend = false;

    MapTile tile() const { return {x, y}; }
};
