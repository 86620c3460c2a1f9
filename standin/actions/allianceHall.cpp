// The alliance from the outside (the list, founding) and its running: the summary, the hall, the members and ranks
// and the audit of applications.
#include <algorithm>
#include <array>

#include "standin/actions.h"

using namespace standin;

namespace {

constexpr int leader = 1;
constexpr int deputy = 2;
constexpr int plainMember = 5;
constexpr int flagChangedText = 8;
constexpr int joinedText = 2;
constexpr Seconds auditTime = 120;
constexpr int generatedAlliances = 118;
constexpr int scriptedMembers = 17;
constexpr int nameTaken = 1;
constexpr int shortNameTaken = 2;

constexpr std::array surnames{"青", "玄", "赤", "白", "紫", "金", "铁", "云", "风", "雪", "龙", "虎"};
constexpr std::array places{"松", "竹", "梅", "剑", "刀", "枪", "月", "星", "山", "河", "海", "霞"};
constexpr std::array halls{"门", "派", "帮", "盟", "阁", "堂", "宗", "府", "庄", "寨"};
constexpr std::array givenNames{"无忌", "若兰", "长风", "青衣", "沧海", "飞燕", "惊鸿", "孤城", "明月",
                                "寒江", "铁心", "云裳", "听雪", "凌霄", "问剑", "落霞", "晚晴"};
constexpr std::array familyNames{"萧", "沈", "林", "陆", "顾", "韩", "叶", "苏", "秦",
                                 "白", "楚", "唐", "宋", "方", "谢", "裴", "温"};

std::string ownAllianceId(Game& game) {
    return game.data.get("TbAllianceMember")["AllianceId"].asText();
}

void requireMembership(Game& game) {
    require(!ownAllianceId(game).empty(), "你还没有加入联盟");
}

int ownRank(Game& game) {
    return game.data.get("TbAllianceMember")["AuthLv"].asInt();
}

bool holds(int rank, std::string_view right) {
    return tableRow("TcAllianceAuth", {{"AuthLv", rank}})[right].asInt() == 1;
}

void requireRight(Game& game, std::string_view right) {
    require(holds(ownRank(game), right), "权限不足");
}

/// The alliances of the world: the two that the save names, and a crowd of lesser ones made up from their index.
Value allAlliances(Game& game) {
    Value all = game.hidden.get("Alliances");
    for (int i = 0; i < generatedAlliances; ++i) {
        const std::string name = std::string(surnames[i % surnames.size()]) + places[(i / 3) % places.size()] +
                                 halls[(i / 7) % halls.size()];
        all.push({{"AllianceId", "alliance-g" + std::to_string(i + 1)},
                  {"Name", name},
                  {"ShortName", std::string(surnames[i % surnames.size()]) + places[(i / 3) % places.size()]},
                  {"FlagId", i % 18 + 1},
                  {"Level", 1 + i % 6},
                  {"LeaderName", std::string(familyNames[i % familyNames.size()]) + givenNames[i % givenNames.size()]},
                  {"MemberCount", 5 + i % 15},
                  {"FightPower", 2000000 - i * 15000},
                  {"OutNotice", "同心协力，共闯江湖。"}});
    }
    // The own alliance shows its present names.
    if (Value* own = findRow(all, {{"AllianceId", ownAllianceId(game)}})) {
        merge(*own, pick(game.data.get("TbAlliance"), {"Name", "ShortName", "FlagId"}));
    }
    auto& items = all.editItems();
    std::ranges::stable_sort(items, std::greater{}, [](const Value& a) { return a["FightPower"].asInt(); });
    for (std::size_t i = 0; i < items.size(); ++i) items[i]["Rank"] = static_cast<int>(i) + 1;
    return all;
}

Value listing(const Value& alliance) {
    Value row = pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId", "MemberCount", "FightPower", "Rank"});
    row["MemberCountLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
    return row;
}

Value page(const Value& alliances, const Value& request) {
    Value rows = Value::list();
    const auto& items = alliances.items();
    const auto first = static_cast<std::size_t>(std::max(request["StartPos"].asInt(), 0));
    const auto last = static_cast<std::size_t>(std::max(request["EndPos"].asInt(), 0));
    for (std::size_t i = first; i <= last && i < items.size(); ++i) rows.push(listing(items[i]));
    return rows;
}

/// The hall's own record of the player's alliance: notices, headquarters, settings.
Value& hall(Game& game) {
    Value& state = game.hidden["AllianceHall"];
    setDefault(state, {{"InNotice", "今晚戌时集结攻打黑风寨，诸位准时上线！"},
                       {"OutNotice", "小楼一夜听春雨，广邀天下同道。"},
                       {"HasBuildOffice", 1},
                       {"X", 286},
                       {"Y", 320},
                       {"NeedAdmitApply", 1},
                       {"RecommendSwitch", 0},
                       {"RenameTimes", 0}});
    return state;
}

/// The members besides the player: scripted neighbours of the map, and more made up.
Value& members(Game& game) {
    Value& list = game.hidden["AllianceMembers"];
    if (list.isList()) return list;
    list = Value::list();
    for (const Value& lord : game.hidden.get("Neighbours").items()) {
        if (lord["AllianceId"].asText() != "alliance-1") continue;
        const bool isLeader = lord["NickName"].asText() == "燕归南";
        list.push({{"RoleGuid", lord["Rid"]},
                   {"RoleName", lord["NickName"]},
                   {"AuthLv", isLeader ? leader : plainMember},
                   {"IsOnline", isLeader ? 1 : 0},
                   {"FightPower", lord["RoleLevel"].asInt() * 9000},
                   {"MainBuildingLv", lord["HomeLevel"]},
                   {"MasterId", lord["MasterId"]},
                   {"RoleLevel", lord["RoleLevel"]},
                   {"LastLoginTime", game.timeIn(-3600)}});
    }
    for (int i = 0; i < scriptedMembers; ++i) {
        list.push({{"RoleGuid", "member-" + std::to_string(i + 1)},
                   {"RoleName", std::string(familyNames[i]) + givenNames[i]},
                   {"AuthLv", i < 2   ? deputy
                              : i < 5 ? 3
                              : i < 9 ? 4
                                      : plainMember},
                   {"IsOnline", i % 3 == 0 ? 1 : 0},
                   {"FightPower", 300000 - i * 12000},
                   {"MainBuildingLv", 14 - i % 8},
                   {"MasterId", i % 6 + 1},
                   {"VipLv", i % 4},
                   {"VipIsActive", i % 2},
                   {"RoleLevel", 30 - i},
                   {"LastLoginTime", game.timeIn(-(i + 1) * 40000)},
                   {"DailyDonate", (i * 37) % 90},
                   {"WeeklyDonate", (i * 131) % 600},
                   {"Donate", 2000 - i * 97}});
    }
    return list;
}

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
            {"RoleLevel", game.role("Level")},
            {"LastLoginTime", game.timeIn()},
            {"DailyDonate", 0},
            {"WeeklyDonate", member["TotalDonate"].asInt() / 3},
            {"Donate", member["TotalDonate"]}};
}

void requireNamesFree(Game& game, const Value& request) {
    Value alliances = allAlliances(game);
    const bool nameUsed = findRow(alliances, {{"Name", request["Name"]}}) != nullptr &&
                          request["Name"].asText() != game.data.get("TbAlliance")["Name"].asText();
    const bool shortUsed = findRow(alliances, {{"ShortName", request["ShortName"]}}) != nullptr &&
                           request["ShortName"].asText() != game.data.get("TbAlliance")["ShortName"].asText();
    if (nameUsed && shortUsed) refuse("名称和简称都已存在", nameTaken + shortNameTaken);
    if (nameUsed) refuse("名称已存在", nameTaken);
    if (shortUsed) refuse("简称已存在", shortNameTaken);
}

void leaveAlliance(Game& game) {
    Value& member = game.data["TbAllianceMember"];
    member["AllianceId"] = "";
    member["TotalDonate"] = 0;
    game.data["TbAllianceApply"] = Value::list();
    game.data["TbAllianceBuilding"] = Value::list();
}

}  // namespace

ACTION(11001) {
    reply["AllianceData"] = page(allAlliances(game), request);
}

ACTION(11003) {
    Value found = Value::list();
    const std::string wanted = request["FindName"].asText();
    const Value alliances = allAlliances(game);
    for (const Value& alliance : alliances.items()) {
        if (alliance["Name"].asText().find(wanted) != std::string::npos ||
            alliance["ShortName"].asText().find(wanted) != std::string::npos) {
            found.push(alliance);
        }
    }
    reply["AllianceData"] = page(found, request);
}

ACTION(11002) {
    Value alliances = allAlliances(game);
    const Value wanted = request["AllianceId"].asText().empty() ? Value{{"Name", request["AllianceName"]}}
                                                                : pick(request, {"AllianceId"});
    const Value& alliance = requireRow(alliances, wanted, "联盟不存在");
    merge(reply, pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId", "OutNotice", "LeaderName", "MemberCount",
                                 "FightPower"}));
    reply["MemberCountLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
}

ACTION(11021) {
    Value alliances = allAlliances(game);
    const Value wanted = pick(request, {"AllianceId"});
    const Value& neededLevel = env("AllianceApplyMainBuildingLv");
    requireRow(alliances, wanted, "联盟不存在");
    require(ownAllianceId(game).empty(), "你已经加入了联盟");
    require(homeLevel(game) >= neededLevel.asInt(), "正殿" + neededLevel.asText() + "级才能加入联盟");
    require(!findRow(game.data["TbAllianceApply"], wanted), "已经申请过了");
    merge(ensureRow(game.data["TbAllianceApply"], wanted), {{"RoleGuid", game.roleId()}, {"ApplyTime", game.timeIn()}});
    game.schedule(auditTime, "admitToAlliance", wanted);
}

JOB("admitToAlliance") {
    if (!ownAllianceId(game).empty()) return;
    Value alliances = allAlliances(game);
    const Value alliance = requireRow(alliances, request);
    game.data["TbAlliance"] = pick(alliance, {"Name", "ShortName", "FlagId", "Stage", "Level"});
    game.data["TbAllianceMember"] = {
        {"AllianceId", request["AllianceId"]}, {"AuthLv", plainMember}, {"JoinTime", game.timeIn()}};
    game.data["TbAllianceApply"] = Value::list();
    add(game.role("JoinAllianceTime"), 1);

    Value details = pick(alliance, {"AllianceId", "Name", "ShortName", "FlagId"});
    details["AllianceStage"] = alliance["Stage"];
    game.push(10301, {{"TextId", joinedText}, {"Parameter", details}});
}

ACTION(11004) {
    requireMembership(game);
    const Value& alliance = game.data.get("TbAlliance");
    merge(reply, pick(alliance, {"Name", "ShortName", "Level"}));
    merge(reply,
          pick(hall(game), {"InNotice", "OutNotice", "X", "Y", "HasBuildOffice", "NeedAdmitApply", "RenameTimes"}));
    reply["MemberCount"] = static_cast<int>(members(game).items().size()) + 1;
    reply["MemberLimit"] = tableRow("TcAllianceLevel", pick(alliance, {"Level"}))["MemberNum"];
    reply["CanHelpNum"] = game.data.get("CanHelpNum").asInt();
    reply["WarMsgNum"] = game.hidden.get("AllianceWarNews").asInt();
    reply["ApplyNum"] = static_cast<int>(game.hidden.get("AllianceApplicants").items().size());
}

ACTION(11006) {
    requireMembership(game);
    const Value* chief = findRow(members(game), {{"AuthLv", leader}});
    std::int64_t power = fightPower(game);
    for (const Value& member : members(game).items()) power += member["FightPower"].asInt();
    reply["LeaderNickName"] = chief ? (*chief)["RoleName"] : game.role("NickName");
    reply["MemberCount"] = static_cast<int>(members(game).items().size()) + 1;
    reply["MemberLimit"] = tableRow("TcAllianceLevel", pick(game.data.get("TbAlliance"), {"Level"}))["MemberNum"];
    reply["FightPower"] = power;
}

ACTION(11011) {
    require(ownAllianceId(game).empty(), "你已经加入了联盟");
    require(homeLevel(game) >= env("AllianceCreateMainBuildingLv").asInt(), "正殿等级不足");
    requireNamesFree(game, request);
    chargeIngots(game, env("CreateAllianceCost").asInt());
    const std::string id = game.newId("alliance");
    game.hidden["Alliances"].push({{"AllianceId", id},
                                   {"Name", request["Name"]},
                                   {"ShortName", request["ShortName"]},
                                   {"FlagId", env("AllianceDefaultFlagId")},
                                   {"Stage", 1},
                                   {"Level", 1},
                                   {"LeaderName", game.role("NickName")},
                                   {"MemberCount", 1},
                                   {"FightPower", fightPower(game)},
                                   {"OutNotice", request["OutNotice"]}});
    game.data["TbAlliance"] = {{"Name", request["Name"]},
                               {"ShortName", request["ShortName"]},
                               {"FlagId", env("AllianceDefaultFlagId")},
                               {"Stage", 1},
                               {"Level", 1},
                               {"Exp", 0},
                               {"Bill", 0},
                               {"ReOffTime", 0}};
    game.data["TbAllianceMember"] = {{"AllianceId", id},
                                     {"AuthLv", leader},
                                     {"TotalDonate", 0},
                                     {"Bill", game.data.get("TbAllianceMember")["Bill"]},
                                     {"JoinTime", game.timeIn()},
                                     {"MysteryReward", Value::list()},
                                     {"DamageRecord", Value::list()}};
    game.data["TbAllianceApply"] = Value::list();
    game.hidden["AllianceMembers"] = Value::list();
    game.hidden["AllianceApplicants"] = Value::list();
    game.hidden["AllianceHall"] = {{"InNotice", ""},       {"OutNotice", request["OutNotice"]},
                                   {"HasBuildOffice", 0},  {"NeedAdmitApply", 0},
                                   {"RecommendSwitch", 0}, {"RenameTimes", 0}};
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
    chargeIngots(game, price.isAbsent() ? 500 : price.asInt());
    game.data["TbAlliance"]["FlagId"] = request["FlagId"].asInt();
    reply["GameGold"] = game.role("GameGold");
    // The flag reaches the members, the player too, only by the news.
    game.push(10301, {{"TextId", flagChangedText}, {"Parameter", {{"FlagId", request["FlagId"].asInt()}}}});
}

ACTION(11032) {
    requireMembership(game);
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
    if (!prices.empty()) chargeIngots(game, prices[std::min(times, prices.size() - 1)].asInt());
    add(hall(game)["RenameTimes"], 1);
    merge(game.data["TbAlliance"], pick(request, {"Name", "ShortName"}));
    // The client lowers the ingots by the price itself.
    game.sendsCommonFields = false;
}

ACTION(11024) {
    requireMembership(game);
    Value& waiting = game.hidden["AllianceApplicants"];
    setDefault(waiting, Value::list({{{"ApplyId", "apply-1"},
                                      {"RoleName", "慕容秋"},
                                      {"MasterId", 4},
                                      {"VipLv", 3},
                                      {"VipIsActive", 1},
                                      {"FightPower", 123456},
                                      {"MainBuildingLv", 9}},
                                     {{"ApplyId", "apply-2"},
                                      {"RoleName", "司马青"},
                                      {"MasterId", 2},
                                      {"VipLv", 1},
                                      {"VipIsActive", 0},
                                      {"FightPower", 100000},
                                      {"MainBuildingLv", 7}},
                                     {{"ApplyId", "apply-3"},
                                      {"RoleName", "欧阳雪"},
                                      {"MasterId", 5},
                                      {"FightPower", 86000},
                                      {"MainBuildingLv", 6}}}));
    reply["ApplyData"] = waiting;
}

ACTION(11025) {
    requireMembership(game);
    requireRight(game, "AdmitApply");
    Value& waiting = game.hidden["AllianceApplicants"];
    const Value applicant = requireRow(waiting, pick(request, {"ApplyId"}), "申请已失效");
    removeRows(waiting, pick(request, {"ApplyId"}));
    if (request["IsAllowable"].asInt() == 1) {
        members(game).push({{"RoleGuid", "joined-" + request["ApplyId"].asText()},
                            {"RoleName", applicant["RoleName"]},
                            {"AuthLv", plainMember},
                            {"IsOnline", 1},
                            {"FightPower", applicant["FightPower"]},
                            {"MainBuildingLv", applicant["MainBuildingLv"]},
                            {"MasterId", applicant["MasterId"]},
                            {"LastLoginTime", game.timeIn()}});
    }
}

ACTION(11041) {
    requireMembership(game);
    Value rows = members(game);
    // A player who leads has taken the scripted leader's place.
    if (ownRank(game) == leader) {
        for (Value& member : rows.editItems()) {
            if (member["AuthLv"].asInt() == leader) member["AuthLv"] = deputy;
        }
    }
    rows.push(ownMemberRow(game));
    reply["AllianceRoleData"] = rows;
}

ACTION(11042) {
    requireMembership(game);
    requireRight(game, "PromoteMember");
    Value& member = requireRow(members(game), {{"RoleGuid", request["ChangeRid"]}}, "成员不存在");
    require(member["AuthLv"].asInt() > ownRank(game), "权限不足");
    member["AuthLv"] = request["AuthLv"].asInt();
}

ACTION(11043) {
    requireMembership(game);
    requireRight(game, "KickOutMember");
    const Value& member = requireRow(members(game), {{"RoleGuid", request["RevokeRid"]}}, "成员不存在");
    require(member["AuthLv"].asInt() > ownRank(game), "权限不足");
    removeRows(members(game), {{"RoleGuid", request["RevokeRid"]}});
}

ACTION(11013) {
    requireMembership(game);
    requireRight(game, "DemiseLeader");
    Value& member = requireRow(members(game), {{"RoleGuid", request["ChangeRid"]}}, "成员不存在");
    member["AuthLv"] = leader;
    game.data["TbAllianceMember"]["AuthLv"] = deputy;
}

ACTION(11044) {
    requireMembership(game);
    requireRight(game, "VoteOutLeader");
    Value& chief = requireRow(members(game), {{"AuthLv", leader}}, "联盟没有盟主");
    require(game.secondsUntil(chief["LastLoginTime"]) <= -env("AllianceLeaderOfflineLimit").asInt(), "盟主近期上过线");
    chargeIngots(game, env("AllianceDismissLeaderFee").asInt());
    chief["AuthLv"] = deputy;
    game.data["TbAllianceMember"]["AuthLv"] = leader;
    reply["GameGold"] = game.role("GameGold");
}

ACTION(11045) {
    requireMembership(game);
    require(ownRank(game) > deputy, "你已经是副盟主了");
    require(homeLevel(game) >= env("RecommendSelfMainBuildLimit").asInt(), "正殿等级不足");
    chargeIngots(game, env("RecommendSelfGoldConsume").asInt());
    game.data["TbAllianceMember"]["AuthLv"] = deputy;
    reply["GameGold"] = game.role("GameGold");
}
