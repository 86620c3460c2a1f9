/*
 * Declares what the role's requests send, what their replies bring, and the numeric id that joins
 * the two. Each action constant is typed with its request and, where one is named, its reply, so a
 * caller fills in the request record and gets the matching reply record in its callback. A
 * struct's fields are named again in the `RECORD` line below it, and the two must be kept in step.
 * Optional reply fields let the caller tell a value that was not sent from a real zero or an empty
 * list.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/enums/city.h"
#include "core/enums/goods.h"
#include "core/enums/march.h"
#include "core/net/action.h"
#include "game/role/model/curse.h"
#include "game/role/model/titleMod.h"
#include "game/rules/formation.h"
#include "game/rules/goodsRecords.h"
#include "game/rules/tableTypes.h"

/// The role's actions on the game server.
namespace roleActions {

// Its action names no reply type, so it has no reply record of its own here; `saveTags` does the
// same.
struct ChangeHeadRequest {
    int MasterId = 0;
};
RECORD(ChangeHeadRequest, MasterId)

struct SkillRequest {
    // Type and id together identify a skill, just as in the lookups of the role's skill list; the
    // id alone is not enough.
    enums::activeSkillType TalentType{};
    int TalentId = 0;
};
RECORD(SkillRequest, TalentType, TalentId)

struct TalentRequest {
    // Mind the names: the talent request carries a `SkillId`, while `SkillRequest` carries a
    // `TalentId`.
    int SkillId = 0;
};
RECORD(TalentRequest, SkillId)

struct LevelRequest {
    int RoleLevel = 0;
};
RECORD(LevelRequest, RoleLevel)

struct TagsRequest {
    std::string TagList;  ///< JSON text.
};
RECORD(TagsRequest, TagList)

struct TitleRequest {
    int TitleId = 0;
};
RECORD(TitleRequest, TitleId)

struct CurseRequest {
    std::string TargetRid;
};
RECORD(CurseRequest, TargetRid)

struct RenameRequest {
    std::string NickName;
    int IsUseItem = 0;
};
RECORD(RenameRequest, NickName, IsUseItem)

struct SectRequest {
    int RegionId = 0;
    int IsUseItem = 0;
};
RECORD(SectRequest, RegionId, IsUseItem)

struct RenameReply : Reply {
    // Empty when the reply names no balance, which differs from a balance of 0.
    std::optional<std::int64_t> GameGold;
};
RECORD(RenameReply, GameGold)

struct SectReply : Reply {
    std::optional<int> MasterId;
    std::optional<std::int64_t> RemainNum;
    std::optional<std::int64_t> GameGold;
};
RECORD(SectReply, MasterId, RemainNum, GameGold)

struct StaminaReply : Reply {
    // Each of the four may be missing on its own, so test each before copying it to the role.
    std::optional<int> Power;
    std::optional<std::int64_t> GameGold;
    std::optional<int> BuyPowerCount;
    std::optional<std::string> LastBuyPowerTime;
};
RECORD(StaminaReply, Power, GameGold, BuyPowerCount, LastBuyPowerTime)

struct GiftCodeRequest {
    std::string exCode;
};
RECORD(GiftCodeRequest, exCode)

struct RaidersReply : Reply {
    std::vector<Raider> AttackerList;
};
RECORD(RaidersReply, AttackerList)

struct SkillEndReply : Reply {
    // Both times are plain strings and replace the skill's old ones as they come, so an empty one
    // clears the old time.
    std::string BuffEndTime;
    std::string CoolingEndTime;
    int Available = 0;
    // The value 1 makes the client drop the skill from the role's list after its times are
    // updated.
    int SkillRemoved = 0;
};
RECORD(SkillEndReply, BuffEndTime, CoolingEndTime, Available, SkillRemoved)

struct ReturningMarch {
    std::string Id;
    std::string StartTime;
    std::string EndTime;
    // A fresh record starts as a march that has been called back.
    enums::fightStatus Status = enums::fightStatus::CALL_BACK;
};
RECORD(ReturningMarch, Id, StartTime, EndTime, Status)

struct SkillUseReply : Reply {
    std::string BuffEndTime;
    std::string CoolingEndTime;
    // The optional fields belong to particular effects of a skill, so expect many of them to be
    // empty after any one use.
    std::optional<std::int64_t> Bill;
    std::optional<int> X;
    std::optional<int> Y;
    std::optional<ResVector> AddResource;
    std::optional<std::vector<ReturningMarch>> ReturnList;
    std::optional<TroopMap> CureQueue;
    // Not optional, unlike the fields above: a reply without it and one with an empty map look the
    // same.
    TroopMap AddDisciple;
};
RECORD(SkillUseReply, BuffEndTime, CoolingEndTime, Bill, X, Y, AddResource, ReturnList, CureQueue, AddDisciple)

struct GiftReply : Reply {
    Awards AwardList;
};
RECORD(GiftReply, AwardList)

struct LevelAwardsReply : Reply {
    // One set of awards under each integer key, iterated in ascending key order.
    std::map<int, Awards> AwardDict;
};
RECORD(LevelAwardsReply, AwardDict)

struct TrainReply : Reply {
    std::optional<enums::goodsType> AddType;
    std::int64_t AddNum = 0;
    std::optional<std::int64_t> RemainGameGold;
    std::optional<int> TodayAddTimes;
};
RECORD(TrainReply, AddType, AddNum, RemainGameGold, TodayAddTimes)

struct SlotReply : Reply {
    std::optional<std::int64_t> GameGold;
};
RECORD(SlotReply, GameGold)

struct TalentReply : Reply {
    // Shared by learning a talent and resetting them all, so neither caller may count on every
    // field being filled.
    std::optional<int> SkillLv;
    std::optional<int> UsePointNum;
    std::optional<std::int64_t> RemainGameGold;
};
RECORD(TalentReply, SkillLv, UsePointNum, RemainGameGold)

struct TitleReply : Reply {
    // Serves both the query and the wearing of a title, so the two replies can be handled by the
    // same code.
    int CurrentTitleId = 0;
    std::vector<TitleEntry> CommonTitleList;
    std::vector<TitleEntry> SpecialTitleList;
};
RECORD(TitleReply, CurrentTitleId, CommonTitleList, SpecialTitleList)

inline constexpr net::Action<net::NoParams, StaminaReply> buyStamina{10010};
inline constexpr net::Action<RenameRequest, RenameReply> rename{10014};
inline constexpr net::Action<SectRequest, SectReply> changeSect{10015};
inline constexpr net::Action<ChangeHeadRequest> changeHead{10016};
// Learning sends the id of one talent, while the reset below sends no parameters.
inline constexpr net::Action<TalentRequest, TalentReply> learnTalent{10020};
inline constexpr net::Action<net::NoParams, TalentReply> resetTalents{10021};
inline constexpr net::Action<net::NoParams, TrainReply> train{10022};
inline constexpr net::Action<LevelRequest, LevelAwardsReply> levelAwards{10070};
inline constexpr net::Action<TagsRequest> saveTags{10092};
inline constexpr net::Action<net::NoParams, SlotReply> buyTagSlot{10093};
/// 12002 to 12006 are also pushes of the hegemony (`contestPushes::hegemony`), which share only the id.
inline constexpr net::Action<SkillRequest, SkillUseReply> useSkill{12002, {.alsoPush = true}};
// Takes the same request as `useSkill` but answers with a different record, in which both times
// are always present as strings.
inline constexpr net::Action<SkillRequest, SkillEndReply> skillEnded{12004, {.alsoPush = true}};
inline constexpr net::Action<net::NoParams, RaidersReply> raiders{12005, {.alsoPush = true}};
inline constexpr net::Action<CurseRequest, CurseReply> curse{12006, {.alsoPush = true}};
inline constexpr net::Action<net::NoParams, TitleReply> titles{12301};
inline constexpr net::Action<TitleRequest, TitleReply> wearTitle{12302};
inline constexpr net::Action<GiftCodeRequest, GiftReply> redeemGiftCode{19902};

}  // namespace roleActions
