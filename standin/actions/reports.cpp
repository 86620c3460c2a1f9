// The report list and the details of each kind. `Hidden.Reports` holds the entries that the game files, oldest first,
// behind the older ones of `Hidden.ReportArchive`; an entry may keep its detail under `Detail`, and what it lacks is
// made up from the entry and the lord.
#include "base/json.h"
#include "core/enums/battle.h"
#include "core/enums/mail.h"
#include "core/enums/world.h"
#include "standin/actions.h"
#include "standin/fight.h"
#include "standin/timeline.h"

using namespace standin;

namespace {

using enum enums::reportType;

const Value& neighbour(Game& game, std::size_t index) {
    const auto& lords = game.hidden.get("Neighbours").items();
    return lords.empty() ? game.hidden.get("NoNeighbour") : lords[index % lords.size()];
}

Value shortForm(const Value& entry) {
    return pick(entry, {"Id", "ReportType", "ReportId", "TargetName", "IsAttacker", "HasRead", "ReportTime", "IsWinner",
                        "Extra", "TargetType"});
}

// The archive's ids lie far beyond those that the game hands out, and take none of them.
constexpr int firstArchivedId = 900'001;

void seed(Game& game, Value entry, Value detail, Seconds ago) {
    const int id = firstArchivedId + static_cast<int>(game.hidden["ReportArchive"].size());
    merge(entry, {{"Id", id}, {"ReportId", id}, {"HasRead", 1}, {"ReportTime", game.timeIn(-ago)}});
    if (entry.has("Extra")) entry["Extra"] = json::encode(entry["Extra"]);
    detail["ReportId"] = id;
    entry["Detail"] = detail;
    game.hidden["ReportArchive"].editItems().push_back(entry);
}

// An archived fight is decided when its report is first opened, so that it can be replayed.
void decideArchivedFight(Game& game, Value& entry) {
    Value& detail = entry["Detail"];
    if (!detail.has("ReplayAgainst") || detail.has("HistoryId")) return;
    const Value troops =
        Value::list({Value{{"type", 1}, {"num", 300}, {"pos", 1}}, Value{{"type", 2}, {"num", 200}, {"pos", 4}}});
    const Fighter enemy{.armys = troops, .name = detail["ReplayAgainst"].asText(), .level = 10};
    detail["HistoryId"] = fight(game, lordWith(game, troops), enemy).historyId;
}

/// The player's spying on a neighbour's city.
void seedSpy(Game& game, const Value& other) {
    seed(game, {{"ReportType", SPY_REPORT}, {"TargetName", other["NickName"]}, {"IsAttacker", 1}, {"TargetType", 0}},
         {{"SpyType", enums::worldPointType::PLAYER},
          {"X", other["X"]},
          {"Y", other["Y"]},
          {"SpyTime", game.timeIn(-3600)},
          {"SpyName", other["NickName"]},
          {"DefendRoleName", other["NickName"]},
          {"TargetId", other["Rid"]},
          {"MasterId", other["MasterId"]},
          {"Lv", other["RoleLevel"]},
          {"DefendArmyNum", 2},
          {"ResNumInfo", Value::list({0, 8000, 42000, 36000, 900})},
          {"NeedGatherRes", Value::list({0, 600, 2400, 1800, 40})},
          {"ArmyInfo",
           Value::list({Value{{"Type", 1}, {"Num", 800}, {"Pos", 1}}, Value{{"Type", 3}, {"Num", 400}, {"Pos", 2}},
                        Value{{"Type", 4}, {"Num", 300}, {"Pos", 5}}})},
          {"TargetJobRank", Value::list({1, 1, 0, 2})}},
         3600);
}

/// A lord as the defender of a city.
Value lordRecord(Game& game) {
    return {{"Rid", game.roleId()},
            {"NickName", game.role("NickName")},
            {"MasterId", game.role("MasterId")},
            {"RoleLevel", game.role("RoleLevel")},
            {"X", game.role("X")},
            {"Y", game.role("Y")}};
}

/// A raider's won attack on a city `ago` seconds back, replayable: the entry of its defender, with the detail under
/// `Detail`.
Value defeatOf(Game& game, const Value& raider, const Value& defender, Seconds ago) {
    const Value losses{{"1", 120}, {"2", 45}};
    return {{"ReportType", BATTLE_REPORT},
            {"TargetName", raider["NickName"]},
            {"IsAttacker", 0},
            {"IsWinner", 0},
            {"TargetType", 0},
            {"Detail",
             {{"ReplayAgainst", raider["NickName"]},
              {"BattleType", enums::battleType::WM_BASE_BATTLE},
              {"BattleTime", game.timeIn(-ago)},
              {"X", defender["X"]},
              {"Y", defender["Y"]},
              {"TName", defender["NickName"]},
              {"WinnerId", raider["Rid"]},
              {"GainJG", 320},
              {"LoserGainJG", 85},
              {"Rewards", ""},
              {"ResNumList", Value::list({0, 1200, 5600, 3400, 150})},
              {"ARoleGuid", raider["Rid"]},
              {"AName", raider["NickName"]},
              {"AAllianceName", raider["AllianceName"]},
              {"AShortName", raider["ShortName"]},
              {"AMasterId", raider["MasterId"]},
              {"ALevel", raider["RoleLevel"]},
              {"AX", raider["X"]},
              {"AY", raider["Y"]},
              {"ADeadStat", json::encode(Value{{"1", 60}, {"3", 25}})},
              {"DId", defender["Rid"]},
              {"DName", defender["NickName"]},
              {"DMasterId", defender["MasterId"]},
              {"DLevel", defender["RoleLevel"]},
              {"DDeadStat", json::encode(losses)},
              {"AJobRank", json::encode(Value::list({1, 0, 2, 0}))},
              {"ALostSkillPower", json::encode(Value::list({1200, 0, 2600, 0}))},
              {"DJobRank", json::encode(Value::list({0, 1, 0, 0}))},
              {"DLostSkillPower", json::encode(Value::list({0, 900, 0, 0}))}}}};
}

void seedDefeat(Game& game, const Value& raider, Seconds ago) {
    Value entry = defeatOf(game, raider, lordRecord(game), ago);
    const Value detail = entry["Detail"];
    entry.erase("Detail");
    seed(game, entry, detail, ago);
}

// What the world channel's first lines share: a raider's won attack on another lord, which anybody may open. A save
// whose own archive holds the same report answers with that one.
constexpr int sharedFightId = 900'006;
const Value sharedDefender{
    {"Rid", "lord-shen"}, {"NickName", "沈孤鸿"}, {"MasterId", 1}, {"RoleLevel", 20}, {"X", 285}, {"Y", 320}};

Value sharedReports(Game& game) {
    if (game.hidden.get("Neighbours").size() == 0) return Value::list();
    Value fight = defeatOf(game, neighbour(game, 2), sharedDefender, 1800);
    merge(fight,
          {{"Id", sharedFightId}, {"ReportId", sharedFightId}, {"HasRead", 1}, {"ReportTime", game.timeIn(-1800)}});
    fight["Detail"]["ReportId"] = sharedFightId;
    return Value::list({fight});
}

/// The lord of the latest raid that the past remembers, and how long ago he struck; a world that remembers none has
/// the third neighbour strike half an hour back.
std::pair<Value, Seconds> latestRaider(Game& game) {
    if (const auto raid = timeline::latestRaid(game)) {
        if (const Value* lord = findRow(game.hidden.get("Neighbours"), {{"Rid", raid->rid}})) return {*lord, raid->ago};
    }
    return {neighbour(game, 2), 1800};
}

void seedReports(Game& game) {
    const auto [raider, raidAgo] = latestRaider(game);
    const Value& friendly = neighbour(game, 0);
    const Value& other = neighbour(game, 4);
    const int ownX = game.role("X").asInt();
    const int ownY = game.role("Y").asInt();
    seed(game, {{"ReportType", CURSE_REPORT}, {"TargetName", raider["NickName"]}, {"IsAttacker", 0}, {"TargetType", 0}},
         {{"Id", 0},
          {"CurseTime", game.timeIn(-10800)},
          {"CurseRoleName", raider["NickName"]},
          {"TargetName", game.role("NickName")},
          {"LostDisciple", Value{{"1", 80}, {"2", 30}}},
          {"LostResource", Value::list({0, 300, 2000, 1500, 0})}},
         10800);
    seed(game,
         {{"ReportType", RETURN_REPORT}, {"TargetName", friendly["NickName"]}, {"IsAttacker", 1}, {"TargetType", 0}},
         {{"X", friendly["X"]},
          {"Y", friendly["Y"]},
          {"TargetName", friendly["NickName"]},
          {"TargetLv", friendly["RoleLevel"]},
          {"ReturnType", enums::reportReturnType::FRIEND_PLAYER}},
         9000);
    seed(game,
         {{"ReportType", COLLECT_REPORT},
          {"TargetName", "木材矿"},
          {"IsAttacker", 1},
          {"TargetType", 1},
          {"Extra", {{"ResType", 3}, {"Num", 12600}}}},
         {{"X", ownX + 6},
          {"Y", ownY - 4},
          {"ResourceType", 3},
          {"TargetLv", 3},
          {"ReturnTime", game.timeIn(-7200)},
          {"ResNumList", Value::list({0, 0, 12600, 0, 0})},
          {"GameGold", 0}},
         7200);
    seed(game,
         {{"ReportType", BE_SPY_REPORT}, {"TargetName", raider["NickName"]}, {"IsAttacker", 0}, {"TargetType", 0}},
         {{"AMasterId", raider["MasterId"]},
          {"ALv", raider["RoleLevel"]},
          {"AX", raider["X"]},
          {"AY", raider["Y"]},
          {"SpyTime", game.timeIn(-5400)},
          {"SpyName", game.role("NickName").asText() + "的主城"}},
         5400);
    seedSpy(game, other);
    seedDefeat(game, raider, raidAgo);
}

Value* findEntry(Game& game, std::string_view field, const Value& id) {
    const Value pattern{{std::string(field), id}};
    if (Value* filed = findRow(game.hidden["Reports"], pattern)) return filed;
    return findRow(game.hidden["ReportArchive"], pattern);
}

Value& entryWith(Game& game, std::string_view field, const Value& id) {
    Value* entry = findEntry(game, field, id);
    require(entry != nullptr, "报告不存在");
    return *entry;
}

/// A report opened from the chat, the player's own or one that another lord shared.
Value& sharedEntryWith(Game& game, const Value& request) {
    if (request["IsShare"].asInt() != 1) return entryWith(game, "ReportId", request["ReportId"]);
    if (Value* own = findEntry(game, "ReportId", request["ReportId"])) return *own;
    return requireRow(game.hidden["SharedReports"], {{"ReportId", request["ReportId"]}}, "报告不存在");
}

/// Every entry, oldest first.
std::vector<const Value*> allEntries(Game& game) {
    std::vector<const Value*> entries;
    for (const char* list : {"ReportArchive", "Reports"}) {
        for (const Value& entry : game.hidden.get(list).items()) entries.push_back(&entry);
    }
    return entries;
}

/// The detail that the entry keeps, over what can be told from the entry itself.
Value detailOf(const Value& entry, Value madeUp) {
    merge(madeUp, {{"ReportId", entry["ReportId"]}});
    if (entry.has("Detail")) merge(madeUp, entry["Detail"]);
    return madeUp;
}

Value lordSide(Game& game) {
    return {{"Name", game.role("NickName")},
            {"MasterId", game.role("MasterId")},
            {"Level", game.role("RoleLevel")},
            {"X", game.role("X")},
            {"Y", game.role("Y")}};
}

}  // namespace

ON_LOAD {
    setDefault(game.hidden["Reports"], Value::list());
    setDefault(game.hidden["SharedReports"], sharedReports(game));
    if (game.hidden.has("ReportArchive")) return;
    game.hidden["ReportArchive"] = Value::list();
    if (game.hidden.get("Neighbours").size() > 0) seedReports(game);
}

// A page, newest first, after the entry `LastShortReportId`.
ACTION(10750) {
    const auto reports = allEntries(game);
    const std::int64_t after = request["LastShortReportId"].asInt64(0);
    const int wanted = request["NeedShowNum"].asInt(10);
    bool passed = !request.has("LastShortReportId") || after == 0;
    Value page = Value::list();
    int unread = 0;
    for (auto entry = reports.rbegin(); entry != reports.rend(); ++entry) {
        if ((**entry)["HasRead"].asInt() == 0) ++unread;
        if (!passed) {
            passed = (**entry)["Id"].asInt64() == after;
            continue;
        }
        if (static_cast<int>(page.size()) < wanted) page.editItems().push_back(shortForm(**entry));
    }
    reply["ReportList"] = page;
    reply["UnreadNum"] = unread;
    reply["ReportNum"] = reports.size();
}

ACTION(10751) {
    entryWith(game, "Id", request["ReportId"]);
    removeRows(game.hidden["Reports"], {{"Id", request["ReportId"]}});
    removeRows(game.hidden["ReportArchive"], {{"Id", request["ReportId"]}});
}

ACTION(10752) {
    game.hidden["Reports"] = Value::list();
    game.hidden["ReportArchive"] = Value::list();
    game.data["UnreadReportNum"] = 0;
}

ACTION(10760) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    merge(reply, detailOf(entry, {{"X", 0},
                                  {"Y", 0},
                                  {"TargetName", entry["TargetName"]},
                                  {"TargetLv", 1},
                                  {"ReturnType", entry["ReturnType"]}}));
}

ACTION(10761) {
    Value& entry = sharedEntryWith(game, request);
    decideArchivedFight(game, entry);
    const Value lord = lordSide(game);
    const bool attacked = entry["IsAttacker"].asInt() == 1;
    const bool won = entry["IsWinner"].asInt() == 1;
    const Value& extra = decoded(entry["Extra"]);
    const std::string other = extra["Name"].asText(entry["TargetName"].asText());
    Value made{{"HistoryId", entry["HistoryId"]},
               {"BattleType", entry["TargetType"].asInt() == 1 ? enums::battleType::WM_RESOURCE_BATTLE
                                                               : enums::battleType::WM_BASE_BATTLE},
               {"BattleTime", entry["ReportTime"]},
               {"TName", entry["TargetName"]},
               {"Rewards", ""},
               {"ARoleGuid", attacked ? game.roleId() : "enemy"},
               {"AName", attacked ? lord["Name"].asText() : other},
               {"AMasterId", attacked ? lord["MasterId"] : Value(1)},
               {"ALevel", attacked ? lord["Level"] : Value(1)},
               {"DId", attacked ? "enemy" : game.roleId()},
               {"DName", attacked ? other : lord["Name"].asText()},
               {"DMasterId", attacked ? Value(1) : lord["MasterId"]},
               {"DLevel", attacked ? Value(1) : lord["Level"]}};
    made["WinnerId"] = won ? game.roleId() : "enemy";
    reply["BattleReport"] = detailOf(entry, made);
}

ACTION(10762) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    const Value& extra = decoded(entry["Extra"]);
    Value amounts = Value::list({0, 0, 0, 0, 0});
    const int type = extra["ResType"].asInt(0);
    if (type >= 1 && type <= 5) amounts.editItems()[type - 1] = extra["Num"];
    merge(reply, detailOf(entry, {{"ResourceType", type},
                                  {"TargetLv", 1},
                                  {"ReturnTime", entry["ReportTime"]},
                                  {"ResNumList", amounts},
                                  {"GameGold", type == -1 ? extra["Num"] : Value(0)}}));
}

ACTION(10763) {
    const Value& entry = sharedEntryWith(game, request);
    merge(reply, detailOf(entry, {{"HistoryId", entry["HistoryId"]},
                                  {"BattleTime", entry["ReportTime"]},
                                  {"IsWin", entry["IsWinner"].asInt()},
                                  {"MName", entry["TargetName"]},
                                  {"MLv", decoded(entry["Extra"])["MLv"].asInt(1)},
                                  {"MType", 1},
                                  {"MArmyPercent", 0},
                                  {"AName", game.role("NickName")},
                                  {"ALv", game.role("RoleLevel")},
                                  {"AMasterId", game.role("MasterId")},
                                  {"AX", game.role("X")},
                                  {"AY", game.role("Y")}}));
}

ACTION(10764) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    merge(reply, detailOf(entry, {{"SpyType", entry["TargetType"].asInt() == 1 ? enums::worldPointType::WOOD
                                                                               : enums::worldPointType::PLAYER},
                                  {"SpyTime", entry["ReportTime"]},
                                  {"SpyName", entry["TargetName"]},
                                  {"Lv", 1}}));
}

// Keyed by the entry's own id.
ACTION(10765) {
    const Value& entry = entryWith(game, "Id", request["ReportId"]);
    merge(reply, detailOf(entry, {{"AMasterId", 1},
                                  {"ALv", 1},
                                  {"SpyTime", entry["ReportTime"]},
                                  {"SpyName", game.role("NickName").asText() + "的主城"}}));
}

ACTION(10769) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    merge(reply, detailOf(entry, {{"Id", entry["ReportId"]},
                                  {"TargetName", entry["TargetName"]},
                                  {"TargetType", 101},
                                  {"TargetLv", 1},
                                  {"SpyTime", entry["ReportTime"]},
                                  {"Embattle", Value::list()},
                                  {"DiscipleInfo", Value::map()}}));
}

// A curse cast by the player may have been settled without an entry of its own.
ACTION(10772) {
    const Value* listed = findEntry(game, "ReportId", request["ReportId"]);
    if (!listed && request["IsShare"].asInt() == 1) {
        listed = findRow(game.hidden["SharedReports"], {{"ReportId", request["ReportId"]}});
    }
    const Value entry = listed ? *listed
                               : Value{{"Id", request["ReportId"]},
                                       {"ReportId", request["ReportId"]},
                                       {"IsAttacker", 1},
                                       {"ReportTime", game.timeIn()}};
    const bool cursed = entry["IsAttacker"].asInt() == 0;
    merge(reply, detailOf(entry, {{"Id", entry["Id"]},
                                  {"CurseTime", entry["ReportTime"]},
                                  {"CurseRoleName", cursed ? entry["TargetName"] : game.role("NickName")},
                                  {"TargetName", cursed ? game.role("NickName") : entry["TargetName"]}}));
    reply["Id"] = entry["Id"];
}

ACTION(10773) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    merge(reply, detailOf(entry, {{"Id", entry["Id"]},
                                  {"BattleTime", entry["ReportTime"]},
                                  {"AName", entry["TargetName"]},
                                  {"AMasterId", 1},
                                  {"ALevel", 1},
                                  {"DName", game.role("NickName")},
                                  {"TDurable", 0},
                                  {"TotalDurable", 0}}));
    reply["Id"] = entry["Id"];
}

ACTION(10774) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    const Value lord = lordSide(game);
    const bool challenged = entry["IsAttacker"].asInt() == 1;
    merge(reply, detailOf(entry, {{"HistoryId", entry["HistoryId"]},
                                  {"AName", challenged ? lord["Name"] : entry["TargetName"]},
                                  {"DName", challenged ? entry["TargetName"] : lord["Name"]},
                                  {"AMasterId", challenged ? lord["MasterId"] : Value(1)},
                                  {"DMasterId", challenged ? Value(1) : lord["MasterId"]},
                                  {"ALevel", challenged ? lord["Level"] : Value(1)},
                                  {"DLevel", challenged ? Value(1) : lord["Level"]},
                                  {"TName", entry["TargetName"]}}));
}
