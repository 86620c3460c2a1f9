#pragma once

#include "base/record.h"

#include <cstdint>
#include <optional>
#include <string>

/// The protected part of each resource, under the role's own field names.
struct SafeResources {
    std::int64_t Gold = 0;
    std::int64_t Iron = 0;
    std::int64_t Wood = 0;
    std::int64_t Stone = 0;
    std::int64_t Food = 0;
};
RECORD(SafeResources, Gold, Iron, Wood, Stone, Food)

/// The lord. Times are date texts of the server; an absent one is empty.
struct RoleRecord {
    std::string RoleGuid;   ///< Sent as `Rid` with every request.
    std::string ServiceId;  ///< The number shown to players.
    std::string NickName;
    int RoleLevel = 0;
    std::int64_t RoleCurrentExp = 0;
    int RegionId = 0;  ///< The sect's figure.
    int MasterId = 0;  ///< The portrait.
    int X = 0;
    int Y = 0;

    std::int64_t Gold = 0;   ///< Crystal.
    std::int64_t Iron = 0;   ///< Iron ore.
    std::int64_t Wood = 0;   ///< Wood.
    std::int64_t Stone = 0;  ///< Food.
    std::int64_t Food = 0;   ///< Mithril.
    SafeResources SafeRes;
    std::int64_t GameGold = 0;  ///< Ingots.

    int CurrentPower = 0;  ///< Stamina.
    std::string LastUsePowerTime;
    int BuyPowerCount = 0;
    std::string LastBuyPowerTime;

    int VipLv = 0;
    std::int64_t VipExp = 0;
    std::string VipEndTime;

    int WudaoLevel = 0;
    std::int64_t WudaoExp = 0;
    int BadaoLevel = 0;
    std::int64_t BadaoExp = 0;
    int TianDaoLevel = 0;
    std::int64_t TianDaoExp = 0;
    int TodayAddTianDaoTimes = 0;

    std::int64_t Essence = 0;
    int CurrentTrain = 0;  ///< Trials challenges left.
    std::string LastUseTrainTime;
    int BuyTrainCount = 0;
    std::string LastBuyTrainTime;
    int HaveTrainReport = 0;

    std::int64_t CurrentReputation = 0;
    int ReputationLevel = 0;
    int TitleLevel = 0;
    std::int64_t TotalFightExp = 0;
    int UpgradeAwardLevel = 0;
    int UseSkillPoint = 0;
    int AtkMonsterLv = 1;  ///< The highest level of monster that may be attacked.

    std::string NewbieGuide;  ///< JSON text.
    std::string NextOnlineAwardTime;
    std::string FireEndTime;
    int SequentLoginDay = 0;
    int JoinAllianceTime = 0;  ///< How many alliances the lord has joined or founded.
    std::string TagList;       ///< JSON text.
    std::optional<int> CustomTagNum;
    std::int64_t TotalRecharge = 0;
    int HasFirstRecharge = 0;
};
RECORD(RoleRecord, RoleGuid, ServiceId, NickName, RoleLevel, RoleCurrentExp, RegionId, MasterId, X, Y, Gold, Iron, Wood,
       Stone, Food, SafeRes, GameGold, CurrentPower, LastUsePowerTime, BuyPowerCount, LastBuyPowerTime, VipLv, VipExp,
       VipEndTime, WudaoLevel, WudaoExp, BadaoLevel, BadaoExp, TianDaoLevel, TianDaoExp, TodayAddTianDaoTimes, Essence,
       CurrentTrain, LastUseTrainTime, BuyTrainCount, LastBuyTrainTime, HaveTrainReport, CurrentReputation,
       ReputationLevel, TitleLevel, TotalFightExp, UpgradeAwardLevel, UseSkillPoint, AtkMonsterLv, NewbieGuide,
       NextOnlineAwardTime, FireEndTime, SequentLoginDay, JoinAllianceTime, TagList, CustomTagNum, TotalRecharge,
       HasFirstRecharge)
