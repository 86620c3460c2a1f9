#pragma once

#include "core/net/push.h"
#include "game/mail/model/reportRecords.h"
#include "game/rules/formation.h"
#include "game/rules/marchRecords.h"

/// What the server tells of other players' doings on the world map.
namespace marchPushes {

/// Push 10101: a march on the own city, or on a point that the player holds.
void onMarchTowardPlayer(const IncomingMarch& march);
/// Push 10102: any march within sight.
void onMarchSeen(const Value& push);

struct GarrisonLeft {
    std::string OwnerId;
    std::string FightId;
    std::string ReturnTime;
};
RECORD(GarrisonLeft, OwnerId, FightId, ReturnTime)

/// Push 10105: an own garrison was sent back by its host, or an ally has withdrawn theirs.
void onGarrisonLeft(const GarrisonLeft& push);

struct Curse {
    std::vector<std::int64_t> Resource;
    TroopMap HurtStat;
    ReportEntry BattleShortReport;
};
RECORD(Curse, Resource, HurtStat, BattleShortReport)

/// Push 10901: takes the lost resources, wounds the guards and files the report.
void onCursed(const Curse& curse);

/// The pushes of the world that these answer. 10101, 10102, 10105 and 10106 share their ids with actions of the city.
inline constexpr net::Push<IncomingMarch> marchTowardPlayer{10101};
inline constexpr net::Push<> marchSeen{10102};
inline constexpr net::Push<GarrisonLeft> garrisonLeft{10105};
inline constexpr net::Push<Curse> cursed{10901};

}  // namespace marchPushes
