#pragma once

#include "core/net/netProtocol.h"
#include "game/pets/model/petRecords.h"
#include "game/rules/goodsRecords.h"

/// The pets' requests. A refusal shows its reason, changes nothing and does not call back.
namespace petMod {

enum class CallType { tokens = 1, ingots = 2 };
enum class PelletWork { compose = 1, resolve = 2 };
enum class PelletTimes { once = 1, all = 2 };

struct AwardReply : Reply {
    Awards Award;
};
RECORD(AwardReply, Award)

struct CallReply : AwardReply {
    std::vector<int> GainBeastTypeList;
    std::optional<std::int64_t> GameGold;
    std::optional<int> FreeTimes;
    std::optional<std::string> CoolEndTime;
};
RECORD_EXTENDS(CallReply, AwardReply, GainBeastTypeList, GameGold, FreeTimes, CoolEndTime)

/// The answer to a level-up, a rank-up or a class-up.
struct GrowthReply : AwardReply {
    Value fields;  ///< The whole reply: each action reads the pet's fields from it in its own way.
    std::optional<std::vector<WireId>> ConsumeBeastId;
};
void fromValue(const Value& value, GrowthReply& reply);

struct PetReply : Reply, Pet {
    bool hasBuffs = false;
    bool hasPower = false;
};
void fromValue(const Value& value, PetReply& reply);

struct RankedPet : Pet {
    std::string HostNickName;
};
RECORD_EXTENDS(RankedPet, Pet, HostNickName)
/// The pet's numbers held as a pet's are, with the name of its owner.
void fromValue(const Value& value, RankedPet& pet);

struct RankReply : Reply {
    int SelfRank = 0;            ///< 0 when not placed.
    std::int64_t SelfPower = 1;  ///< 1 when the server gives none.
    std::vector<RankedPet> Leaderboard;
};
RECORD(RankReply, SelfRank, SelfPower, Leaderboard)
void fromValue(const Value& value, RankReply& reply);

/// These three leave it to the caller to apply the reply.
void requestCallPet(netProtocol::Callback<CallReply> callback, CallType type, int times = 1);
void composeOrResolve(netProtocol::Callback<AwardReply> callback, PelletWork work, int itemId, PelletTimes times);
void petPieceCompose(netProtocol::Callback<PetReply> callback, int itemId);

/// These apply the reply, call back, and then dispatch their event.
void petLevelUp(const WireId& beastId, enums::goodsType itemType, int itemId, std::int64_t itemNum,
                std::function<void()> onDone = {});
void petRankUp(const WireId& beastId, netProtocol::Callback<GrowthReply> onDone = {});
void petClassUp(const WireId& beastId, const std::vector<WireId>& swallowIds,
                netProtocol::Callback<GrowthReply> onDone = {});

void getRank(netProtocol::Callback<RankReply> callback);
void getRankDetail(netProtocol::Callback<PetReply> callback, const WireId& beastId);

}  // namespace petMod
