#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "base/record.h"
#include "core/net/action.h"

/// What anyone may know about a lord.
struct PlayerCard : Reply {
    std::string NickName;
    std::string ShortName;  ///< Empty without an alliance, as are its id, name and duty.
    int MasterId = 1;
    int Lv = 0;
    int RegionId = 1;
    std::string AllianceId;
    std::string AllianceName;
    std::string AllianceDuty;
    std::int64_t FightPower = 0;
    std::string TagList;  ///< JSON text.
    std::int64_t WinCount = 0;
    std::int64_t LoseCount = 0;
    std::int64_t AtkWinCount = 0;
    std::int64_t AtkLoseCount = 0;
    std::int64_t DefWinCount = 0;
    std::int64_t KillDiscipleCount = 0;
    std::int64_t ProduceDiscipleCount = 0;
    std::int64_t DeadDiscipleCount = 0;
    std::int64_t CureDiscipleCount = 0;
    std::int64_t SpyCount = 0;
};
RECORD(PlayerCard, NickName, ShortName, MasterId, Lv, RegionId, AllianceId, AllianceName, AllianceDuty, FightPower,
       TagList, WinCount, LoseCount, AtkWinCount, AtkLoseCount, DefWinCount, KillDiscipleCount, ProduceDiscipleCount,
       DeadDiscipleCount, CureDiscipleCount, SpyCount)

namespace playerCard {

struct RoleRequest {
    std::optional<std::string> OtherRid;
    std::optional<std::string> OtherName;
};
RECORD(RoleRequest, OtherRid, OtherName)

/// Either the role id or the name is sent.
inline constexpr net::Action<RoleRequest, PlayerCard> fetchCard{10741};

/// Fetch a lord's card by role id or by name. A refusal is shown.
void request(const std::string& roleId, netProtocol::Callback<PlayerCard> onSuccess);
void requestByName(const std::string& nickName, netProtocol::Callback<PlayerCard> onSuccess);

struct Statistic {
    const char* label;
    std::int64_t value;
};
/// The battle statistics, in the order that they are shown.
std::array<Statistic, 10> statistics(const PlayerCard& card);

}  // namespace playerCard
