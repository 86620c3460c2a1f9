// The alliance from the outside (the list, founding) and its running: the summary, the hall, the members and ranks
// and the audit of applications.
#include <algorithm>
#include <array>

#include "standin/actions.h"
#include "standin/alliances.h"
#include "standin/lords.h"
#include "standin/timeline.h"

using namespace standin;

namespace {

constexpr int flagChangedText = 8;
constexpr int joinedText = 2;
constexpr Seconds auditTime = 120;
// The two codes are added when both names are taken, which gives 3, so they have to stay distinct
// bits.
constexpr int nameTaken = 1;
constexpr int shortNameTaken = 2;
constexpr int officeType = 2;
// These are looked up by NickName, so they must match the lords' names exactly.
constexpr std::array applicants{"慕容秋", "司马青", "欧阳雪"};

// An empty id means that the player is in no alliance; the membership checks here all go by it.
std::string ownAllianceId(Game& game) {
    return game.data.get("TbAllianceMember")["AllianceId"].asText();
}

void requireMembership(Game& game) {
    require(!ownAllianceId(game).empty(), "你还没有加入联盟");
}

// A smaller number is a higher rank, as the comparisons in the actions on members show.
int ownRank(Game& game) {
    return game.data.get("TbAllianceMember")["AuthLv"].asInt();
}

// The right is the name of a column in the rank's row, and the value 1 grants it.
bool holds(int rank, std::string_view right) {
    return tableRow("TcAllianceAuth", {{"AuthLv", rank}})[right].asInt() == 1;
}

void requireRight(Game& game, std::string_view right) {
    require(holds(ownRank(game), right), "权限不足");
}

Value listing(const Value& alliance) {
    Value row = pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId", "MemberCount", "FightPower", "Rank"});
    row["MemberCountLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
    return row;
}

// Both positions count from zero and are inclusive, so 0 to 9 gives ten rows. Negative positions
// count as 0, an end beyond the list stops at its last row, and a start beyond the end gives an
// empty list. Clamping comes before the cast, since a negative number would turn into a huge
// unsigned one.
Value page(const Value& alliances, const Value& request) {
    Value rows = Value::list();
    const auto& items = alliances.items();
    const auto first = static_cast<std::size_t>(std::max(request["StartPos"].asInt(), 0));
    const auto last = static_cast<std::size_t>(std::max(request["EndPos"].asInt(), 0));
    for (std::size_t i = first; i <= last && i < items.size(); ++i) rows.push(listing(items[i]));
    return rows;
}

/// The hall's own record of the player's alliance: notices and settings.
Value& hall(Game& game) {
    // The reference leads into the saved state, so what callers write through it is kept. Founding
    // an alliance puts its own record here.
    Value& state = game.hidden["AllianceHall"];
    setDefault(state, {{"InNotice", timeline::leadersCall(game)},
                       {"OutNotice", "小楼一夜听春雨，广邀天下同道。"},
                       {"NeedAdmitApply", 1},
                       {"RecommendSwitch", 0},
                       {"RenameTimes", 0}});
    return state;
}

/// Where the headquarters stands, as the hall tells it.
Value headquarters(Game& game) {
    const Value* office = findRow(game.data.get("TbAllianceBuilding"), {{"Type", officeType}});
    if (!office) return {{"HasBuildOffice", 0}, {"X", 0}, {"Y", 0}};
    return {{"HasBuildOffice", 1}, {"X", (*office)["X"]}, {"Y", (*office)["Y"]}};
}

/// The own alliance as the world sees it.
Value ownAlliance(Game& game) {
    // The row found lies in this local list, so it has to be returned by value and not as a
    // pointer.
    const Value alliances = worldAlliances(game);
    const Value* own = findRow(alliances, {{"AllianceId", ownAllianceId(game)}});
    return own ? *own : Value();
}

// Translates a lord's record into the field names of the member list. LastSeen counts seconds back
// from now, so 3600 becomes a login time one hour ago.
Value memberRow(Game& game, const Value& lord) {
    Value row = pick(lord, {"AuthLv", "IsOnline", "FightPower", "MasterId", "VipLv", "VipIsActive", "RoleLevel",
                            "DailyDonate", "WeeklyDonate", "Donate"});
    merge(row, {{"RoleGuid", lord["Rid"]},
                {"RoleName", lord["NickName"]},
                {"MainBuildingLv", lord["HomeLevel"]},
                {"LastLoginTime", game.timeIn(-lord["LastSeen"].asInt())}});
    return row;
}

/// A member of the own alliance besides the player.
Value requireMember(Game& game, const Value& rid) {
    Value members = alliesOf(game, ownAllianceId(game));
    return requireRow(members, {{"Rid", rid}}, "成员不存在");
}

// Has the same fields as memberRow and must be kept in step with it, but draws on the player's own
// data. The weekly figure is a third of the total, though at least today's: a total of 900 gives
// 300 when 50 were given today, and 400 when 400 were.
Value ownMemberRow(Game& game) {
    const Value& member = game.data.get("TbAllianceMember");
    return {{"RoleGuid", game.roleId()},
            {"RoleName", game.role("NickName")},
            {"AuthLv", member["AuthLv"]},
            {"IsOnline", 1},
            {"FightPower", fightPower(game)},
            {"MainBuildingLv", homeLevel(game)},
            {"MasterId", game.role("MasterId")},
            {"VipLv", game.role("VipLv")},
            {"VipIsActive", isVipActive(game) ? 1 : 0},
            {"RoleLevel", game.role("RoleLevel")},
            {"LastLoginTime", game.timeIn()},
            {"DailyDonate", game.hidden.get("AllianceContributedToday").asInt()},
            {"WeeklyDonate",
             std::max(member["TotalDonate"].asInt() / 3, game.hidden.get("AllianceContributedToday").asInt())},
            {"Donate", member["TotalDonate"]}};
}

void requireNamesFree(Game& game, const Value& request) {
    Value alliances = worldAlliances(game);
    // A name that equals the one in TbAlliance does not count as taken. A rename can thus change
    // one of the two names and send the other unchanged.
    const bool nameUsed = findRow(alliances, {{"Name", request["Name"]}}) != nullptr &&
                          request["Name"].asText() != game.data.get("TbAlliance")["Name"].asText();
    const bool shortUsed = findRow(alliances, {{"ShortName", request["ShortName"]}}) != nullptr &&
                           request["ShortName"].asText() != game.data.get("TbAlliance")["ShortName"].asText();
    // Both together must be tested first, as either of the single tests below would match too.
    if (nameUsed && shortUsed) refuse("名称和简称都已存在", nameTaken + shortNameTaken);
    if (nameUsed) refuse("名称已存在", nameTaken);
    if (shortUsed) refuse("简称已存在", shortNameTaken);
}

// The empty id is what ends the membership. The rank and TbAlliance are left standing until
// joining or founding writes them again.
void leaveAlliance(Game& game) {
    Value& member = game.data["TbAllianceMember"];
    member["AllianceId"] = "";
    member["TotalDonate"] = 0;
    game.data["TbAllianceApply"] = Value::list();
    game.data["TbAllianceBuilding"] = Value::list();
}

}  // namespace

ACTION(11001) {
    reply["AllianceData"] = page(worldAlliances(game), request);
}

ACTION(11003) {
    Value found = Value::list();
    // An empty search text is found in every name, so it lists all alliances.
    const std::string wanted = request["FindName"].asText();
    const Value alliances = worldAlliances(game);
    for (const Value& alliance : alliances.items()) {
        if (alliance["Name"].asText().find(wanted) != std::string::npos ||
            alliance["ShortName"].asText().find(wanted) != std::string::npos) {
            found.push(alliance);
        }
    }
    // Paging comes after the search, so the positions count among the matches and not among all
    // alliances.
    reply["AllianceData"] = page(found, request);
}

ACTION(11002) {
    Value alliances = worldAlliances(game);
    // The id decides when there is one; the name is used only without it.
    const Value wanted = request["AllianceId"].asText().empty() ? Value{{"Name", request["AllianceName"]}}
                                                                : pick(request, {"AllianceId"});
    const Value& alliance = requireRow(alliances, wanted, "联盟不存在");
    merge(reply, pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId", "OutNotice", "LeaderName", "MemberCount",
                                 "FightPower"}));
    reply["MemberCountLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
}

ACTION(11021) {
    Value alliances = worldAlliances(game);
    const Value wanted = pick(request, {"AllianceId"});
    const Value& neededLevel = env("AllianceApplyMainBuildingLv");
    requireRow(alliances, wanted, "联盟不存在");
    require(ownAllianceId(game).empty(), "你已经加入了联盟");
    require(homeLevel(game) >= neededLevel.asInt(), "正殿" + neededLevel.asText() + "级才能加入联盟");
    // A second application to the same alliance is refused, which also keeps a second admission
    // job from being scheduled. Applications to different alliances may wait side by side.
    require(!findRow(game.data["TbAllianceApply"], wanted), "已经申请过了");
    merge(ensureRow(game.data["TbAllianceApply"], wanted), {{"RoleGuid", game.roleId()}, {"ApplyTime", game.timeIn()}});
    // The job receives the picked AllianceId as its request and uses it to find the alliance
    // again.
    game.schedule(auditTime, "admitToAlliance", wanted);
}

JOB("admitToAlliance") {
    // Of several waiting applications the first to come due wins; the later jobs find the player
    // in an alliance and stop here. The same holds when he has founded one meanwhile.
    if (!ownAllianceId(game).empty()) return;
    Value alliances = worldAlliances(game);
    const Value alliance = requireRow(alliances, request);
    game.data["TbAlliance"] = pick(alliance, {"Name", "ShortName", "FlagId", "Stage", "Level"});
    game.data["TbAllianceMember"] = {
        {"AllianceId", request["AllianceId"]}, {"AuthLv", memberRank}, {"JoinTime", game.timeIn()}};
    game.data["TbAllianceApply"] = Value::list();
    add(game.role("JoinAllianceTime"), 1);

    // The news calls the stage AllianceStage, so it is added by hand and not picked with the rest.
    Value details = pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId"});
    details["AllianceStage"] = alliance["Stage"];
    game.push(10301, {{"TextId", joinedText}, {"Parameter", details}});
}

ACTION(11004) {
    requireMembership(game);
    const Value& alliance = game.data.get("TbAlliance");
    merge(reply, pick(alliance, {"Name", "ShortName", "Level"}));
    merge(reply, pick(hall(game), {"InNotice", "OutNotice", "NeedAdmitApply", "RenameTimes"}));
    merge(reply, headquarters(game));
    // TbAlliance holds no member count, so this comes from the world's view of the alliance.
    reply["MemberCount"] = ownAlliance(game)["MemberCount"];
    reply["MemberLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
    reply["CanHelpNum"] = game.data.get("CanHelpNum").asInt();
    // This counter goes back to 0 when the list of marches is asked for with ACTION(11111).
    reply["WarMsgNum"] = game.hidden.get("AllianceWarNews").asInt();
    reply["ApplyNum"] = static_cast<int>(game.hidden.get("AllianceApplicants").items().size());
}

ACTION(11006) {
    requireMembership(game);
    const Value own = ownAlliance(game);
    reply["LeaderNickName"] = own["LeaderName"];
    reply["MemberCount"] = own["MemberCount"];
    reply["MemberLimit"] = tableRow("TcAllianceLevel", pick(game.data.get("TbAlliance"), {"Level"}))["MemberNum"];
    reply["FightPower"] = own["FightPower"];
}

ACTION(11011) {
    require(ownAllianceId(game).empty(), "你已经加入了联盟");
    require(homeLevel(game) >= env("AllianceCreateMainBuildingLv").asInt(), "正殿等级不足");
    // All the conditions are checked before the ingots are charged and before anything is written,
    // so a refused founding changes nothing. Keep new checks above the charge.
    requireNamesFree(game, request);
    chargeIngots(game, env("CreateAllianceCost").asInt());
    const std::string id = game.newId("alliance");
    // The alliance is recorded in two places: here for the lists that all alliances share, and in
    // TbAlliance as the player's own. Both are given the same names, flag, stage and level.
    game.hidden["Alliances"].push({{"AllianceId", id},
                                   {"Name", request["Name"]},
                                   {"ShortName", request["ShortName"]},
                                   {"FlagId", env("AllianceDefaultFlagId")},
                                   {"Stage", 1},
                                   {"Level", 1},
                                   {"OutNotice", request["OutNotice"]}});
    game.data["TbAlliance"] = {{"Name", request["Name"]},
                               {"ShortName", request["ShortName"]},
                               {"FlagId", env("AllianceDefaultFlagId")},
                               {"Stage", 1},
                               {"Level", 1},
                               {"Exp", 0},
                               {"Bill", 0},
                               {"ReOffTime", 0}};
    // The whole record is replaced, but Bill is carried over: the old value is read while the new
    // record is built, before the assignment overwrites it.
    game.data["TbAllianceMember"] = {{"AllianceId", id},
                                     {"AuthLv", leaderRank},
                                     {"TotalDonate", 0},
                                     {"Bill", game.data.get("TbAllianceMember")["Bill"]},
                                     {"JoinTime", game.timeIn()},
                                     {"MysteryReward", Value::list()},
                                     {"DamageRecord", Value::list()}};
    game.data["TbAllianceApply"] = Value::list();
    // An empty list differs from an absent one: it keeps ACTION(11024) from filling in its
    // ready-made applicants for the new alliance.
    game.hidden["AllianceApplicants"] = Value::list();
    // Written in full so that the defaults of hall(), with their ready-made notices, do not show
    // up in a newly founded alliance.
    game.hidden["AllianceHall"] = {{"InNotice", ""},
                                   {"OutNotice", request["OutNotice"]},
                                   {"NeedAdmitApply", 0},
                                   {"RecommendSwitch", 0},
                                   {"RenameTimes", 0}};
    add(game.role("JoinAllianceTime"), 1);
    reply["AllianceId"] = id;
    reply["GameGold"] = game.role("GameGold");
}

ACTION(11012) {
    requireMembership(game);
    requireRight(game, "DismissAlliance");
    leaveAlliance(game);
}

ACTION(11023) {
    requireMembership(game);
    requireRight(game, "QuitAlliance");
    leaveAlliance(game);
}

ACTION(11031) {
    requireMembership(game);
    requireRight(game, "ChangeFlag");
    const Value& price = tableRow("TcAllianceFlag", {{"FlagId", request["FlagId"]}})["FlagPrice"];
    // A flag without a price in the table costs 500.
    chargeIngots(game, price.isAbsent() ? 500 : price.asInt());
    game.data["TbAlliance"]["FlagId"] = request["FlagId"].asInt();
    reply["GameGold"] = game.role("GameGold");
    // The flag reaches the members, the player too, only by the news.
    game.push(10301, {{"TextId", flagChangedText}, {"Parameter", {{"FlagId", request["FlagId"].asInt()}}}});
}

ACTION(11032) {
    requireMembership(game);
    // A notice that the request leaves out stays as it is, and its right is then not asked for. A
    // notice sent as empty text does overwrite the old one.
    if (request.has("InNotice")) {
        requireRight(game, "ChangeInNotice");
        hall(game)["InNotice"] = request["InNotice"];
    }
    if (request.has("OutNotice")) {
        requireRight(game, "ChangeOutNotice");
        hall(game)["OutNotice"] = request["OutNotice"];
    }
}

ACTION(11033) {
    requireMembership(game);
    requireRight(game, "ChangeApplySetting");
    hall(game)["NeedAdmitApply"] = request["Check"].asInt();
    hall(game)["RecommendSwitch"] = request["Recommend"].asInt();
}

ACTION(11062) {
    requireMembership(game);
    requireRight(game, "ChangeShortName");
    requireNamesFree(game, request);
    const Value& costs = env("AllianceRenameCost");
    const auto& prices = costs.items();
    const auto times = static_cast<std::size_t>(hall(game)["RenameTimes"].asInt());
    // The number of earlier renames picks the price, and the last price holds for all further
    // ones. With prices 0, 500 and 1000 the first rename is free, the second costs 500, the third
    // and later ones 1000. The test for an empty list is needed because size() - 1 would wrap
    // round to a huge index.
    if (!prices.empty()) chargeIngots(game, prices[std::min(times, prices.size() - 1)].asInt());
    add(hall(game)["RenameTimes"], 1);
    merge(game.data["TbAlliance"], pick(request, {"Name", "ShortName"}));
    // The client lowers the ingots by the price itself.
    game.sendsCommonFields = false;
}

ACTION(11024) {
    requireMembership(game);
    Value& waiting = game.hidden["AllianceApplicants"];
    // The list is filled on the first ask only. Once all applications are answered it is empty but
    // still a list, so the same lords do not apply again.
    if (!waiting.isList()) {
        waiting = Value::list();
        for (const char* name : applicants) {
            const Value lord = findLord(game, {{"NickName", name}});
            // Lords who already belong to an alliance are passed over. The id is made from the
            // size of the list and not from the place in the names, so the numbers run on without
            // gaps.
            if (!lord["AllianceId"].asText().empty()) continue;
            waiting.push({{"ApplyId", "apply-" + std::to_string(waiting.size() + 1)}, {"Rid", lord["Rid"]}});
        }
    }
    // Set before the loop so that the client gets an empty list, not a missing field, when nobody
    // waits.
    reply["ApplyData"] = Value::list();
    for (const Value& application : waiting.items()) {
        // Applications store just the lord's id; name, level and power are read afresh and so are
        // up to date at each ask.
        const Value lord = findLord(game, pick(application, {"Rid"}));
        Value row = pick(lord, {"MasterId", "VipLv", "VipIsActive", "FightPower"});
        merge(row, {{"ApplyId", application["ApplyId"]},
                    {"RoleName", lord["NickName"]},
                    {"MainBuildingLv", lord["HomeLevel"]}});
        reply["ApplyData"].push(row);
    }
}

ACTION(11025) {
    requireMembership(game);
    requireRight(game, "AdmitApply");
    Value& waiting = game.hidden["AllianceApplicants"];
    // Taken as a copy, because the row itself is removed on the next line while its Rid is still
    // needed after that.
    const Value application = requireRow(waiting, pick(request, {"ApplyId"}), "申请已失效");
    removeRows(waiting, pick(request, {"ApplyId"}));
    // Either answer uses up the application, but only the value 1 lets the lord in.
    if (request["IsAllowable"].asInt() == 1) {
        changeLord(game, application["Rid"],
                   {{"AllianceId", ownAllianceId(game)}, {"AuthLv", memberRank}, {"IsOnline", 1}, {"LastSeen", 0}});
    }
}

ACTION(11041) {
    requireMembership(game);
    Value rows = Value::list();
    const Value allies = alliesOf(game, ownAllianceId(game));
    for (const Value& lord : allies.items()) rows.push(memberRow(game, lord));
    // The player is not among the allies, so his row is added separately, at the end.
    rows.push(ownMemberRow(game));
    reply["AllianceRoleData"] = rows;
}

ACTION(11042) {
    requireMembership(game);
    requireRight(game, "PromoteMember");
    const Value member = requireMember(game, request["ChangeRid"]);
    // The member must stand below the player, which means a larger number: rank 2 may change a
    // member of rank 3, but not another of rank 2.
    require(member["AuthLv"].asInt() > ownRank(game), "权限不足");
    changeLord(game, request["ChangeRid"], {{"AuthLv", request["AuthLv"].asInt()}});
}

ACTION(11043) {
    requireMembership(game);
    requireRight(game, "KickOutMember");
    const Value member = requireMember(game, request["RevokeRid"]);
    require(member["AuthLv"].asInt() > ownRank(game), "权限不足");
    // The lord himself remains in the world; he merely loses his alliance and rank.
    changeLord(game, request["RevokeRid"], {{"AllianceId", ""}, {"AuthLv", 0}});
}

ACTION(11013) {
    requireMembership(game);
    requireRight(game, "DemiseLeader");
    // Called for its refusal alone: the new leader has to be a member, and this must be settled
    // before any rank changes.
    requireMember(game, request["ChangeRid"]);
    // A former leader who reads as a deputy becomes one.
    const Value allies = alliesOf(game, ownAllianceId(game));
    for (const Value& lord : allies.items()) {
        // Writes back the very rank that was read, which makes a difference only where the stored
        // record says something else.
        if (lord["AuthLv"].asInt() == deputyRank) changeLord(game, lord["Rid"], {{"AuthLv", deputyRank}});
    }
    changeLord(game, request["ChangeRid"], {{"AuthLv", leaderRank}});
    // The player steps down as the other rises, so the alliance does not end up with two leaders.
    game.data["TbAllianceMember"]["AuthLv"] = deputyRank;
}

ACTION(11044) {
    requireMembership(game);
    requireRight(game, "VoteOutLeader");
    Value members = alliesOf(game, ownAllianceId(game));
    // The search covers the members besides the player, so a player who leads the alliance himself
    // is refused here.
    const Value& chief = requireRow(members, {{"AuthLv", leaderRank}}, "联盟没有盟主");
    // LastSeen is the time since the leader was last there, so he must have been away for at least
    // the limit.
    require(chief["LastSeen"].asInt() >= env("AllianceLeaderOfflineLimit").asInt(), "盟主近期上过线");
    chargeIngots(game, env("AllianceDismissLeaderFee").asInt());
    // The two ranks are exchanged: the old leader becomes a deputy and the player takes his place.
    changeLord(game, chief["Rid"], {{"AuthLv", deputyRank}});
    game.data["TbAllianceMember"]["AuthLv"] = leaderRank;
    reply["GameGold"] = game.role("GameGold");
}

ACTION(11045) {
    requireMembership(game);
    // Deputies and the leader are both turned away, as neither has a number above the deputy's.
    // The rank itself is the test here, and no right from the table is asked for.
    require(ownRank(game) > deputyRank, "你已经是副盟主了");
    require(homeLevel(game) >= env("RecommendSelfMainBuildLimit").asInt(), "正殿等级不足");
    chargeIngots(game, env("RecommendSelfGoldConsume").asInt());
    game.data["TbAllianceMember"]["AuthLv"] = deputyRank;
    reply["GameGold"] = game.role("GameGold");
}
