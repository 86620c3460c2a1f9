/*
 * Declares the shape of the server's answer to a map area request and of the messages it pushes
 * about that area. Rows that share an id and a tile extend Placed, while Player and Visible carry
 * their own coordinates. AreaData gathers the rows in one list per kind, and askServerData reads a
 * whole reply into it before the map is drawn. The push constants at the end tie a message number
 * to the type of its payload.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/jsonText.h"
#include "core/net/push.h"
#include "game/rules/mapPoint.h"
#include "game/world/model/marchRoad.h"

/// The rows in which the server reports an area of the world map.
namespace areaRows {

struct Placed {
    std::string Id;
    int X = 0;
    int Y = 0;
};
RECORD(Placed, Id, X, Y)

struct Resource : Placed {
    enums::worldPointType ResType{};
    int Lv = 0;
    int Status = 0;
};
RECORD_EXTENDS(Resource, Placed, ResType, Lv, Status)

struct Player {
    // Stands in for the Id of the Placed rows, which is why Player repeats X and Y instead of
    // extending Placed.
    std::string RoleGuid;
    int X = 0;
    int Y = 0;
    std::string NickName;
    std::string ShortName;
    int RoleLevel = 0;
    std::int64_t FightCapacity = 0;
    int MainBuildingLv = 0;
    std::string FireEndTime;
    // Optional, like FlagId, so that a row can hold no value here instead of a 0 or a blank text
    // that would pass for a real one.
    std::optional<std::string> AllianceId;
    std::optional<int> FlagId;
    int CityStatus = 0;
    // Starts from a default PointPet, so there is something to read even before a row has been
    // filled in.
    JsonText<PointPet> SpiritBeast{PointPet{}};
    int IsWarProtect = 0;
};
RECORD(Player, RoleGuid, X, Y, NickName, ShortName, RoleLevel, FightCapacity, MainBuildingLv, FireEndTime, AllianceId,
       FlagId, CityStatus, SpiritBeast, IsWarProtect)

struct Monster : Placed {
    int Type = 0;
    int Level = 0;
    double ArmyPercent = 0;
};
RECORD_EXTENDS(Monster, Placed, Type, Level, ArmyPercent)

struct AllianceSite : Placed {
    std::optional<std::string> AllianceId;
    int Type = 0;
    std::string Name;
    std::string ShortName;
    std::optional<int> FlagId;
    int Status = 0;
};
RECORD_EXTENDS(AllianceSite, Placed, AllianceId, Type, Name, ShortName, FlagId, Status)

struct DynMonster : Placed {
    int ShowType = 0;
    int Type = 0;
    int Lv = 0;
    double ArmyPercent = 0;
    JsonText<PointShowCfg> ShowCfg{PointShowCfg{}};
};
RECORD_EXTENDS(DynMonster, Placed, ShowType, Type, Lv, ArmyPercent, ShowCfg)

struct Tower : Placed {
    int Sta = 0;
    std::string Rid;
    std::string Name;
    std::optional<std::string> AId;
    std::string SN;
    std::optional<int> Flag;
    int R = 0;
};
RECORD_EXTENDS(Tower, Placed, Sta, Rid, Name, AId, SN, Flag, R)

struct Visible {
    int X = 0;
    int Y = 0;
    int R = 0;
};
RECORD(Visible, X, Y, R)

}  // namespace areaRows

struct AreaData {
    std::vector<areaRows::Resource> ResourceData;
    std::vector<areaRows::Player> PlayerData;
    std::vector<areaRows::Monster> MonsterData;
    std::vector<areaRows::AllianceSite> AllnBuildData;
    std::vector<areaRows::DynMonster> DynMonsterData;
    std::vector<areaRows::Tower> WatchTower;
    std::vector<MarchRoad> MarchRoadData;
    // The request asks for these squares only when its GetVisibleData is 1, which askServerData
    // sets from withVisibleSquares.
    std::vector<areaRows::Visible> VisibleData;
};
RECORD(AreaData, ResourceData, PlayerData, MonsterData, AllnBuildData, DynMonsterData, WatchTower, MarchRoadData,
       VisibleData)

/// What the world tells of the area in sight, unasked.
namespace areaPushes {

struct TilePush {
    int X = 0;
    int Y = 0;
};
RECORD(TilePush, X, Y)

/// 10103 and 10104 share their ids with actions of the city.
inline constexpr net::Push<TilePush> pointRemoved{10103};
// Carries the same row type as PlayerData, so a city that arrives alone has the same fields as one
// from a full fetch.
inline constexpr net::Push<areaRows::Player> cityAppeared{10104};
/// The world map is to be fetched again around its centre.
inline constexpr net::Push<> refresh{10302};

}  // namespace areaPushes
