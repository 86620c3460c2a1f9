// The report list and the details of each kind. `Hidden.Reports` holds the entries that the game files, oldest first,
// behind the older ones of `Hidden.ReportArchive`; an entry may keep its detail under `Detail`, and what it lacks is
// made up from the entry and the lord.
#include "standin/reports.h"
#include "base/json.h"
#include "core/enums/battle.h"
#include "core/enums/mail.h"
#include "core/enums/world.h"
#include "standin/actions.h"
#include "standin/fight.h"
#include "standin/neighbours.h"
#include "standin/timeline.h"
#include "standin/troops.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

using enum enums::reportType;

// The index wraps around, so any index works with few neighbours: with three lords, index 4 gives
// the second. The test for an empty list also keeps the remainder from being taken by 0, and
// `NoNeighbour` then stands in for the lord.
const Value& neighbour(Game& game, std::size_t index) {
    const auto& lords = game.hidden.get("Neighbours").items();
    return lords.empty() ? game.hidden.get("NoNeighbour") : lords[index % lords.size()];
}

// What the list shows of an entry. `Detail` and `Fight` are left out, as they are only needed once
// a report is opened.
Value shortForm(const Value& entry) {
    return pick(entry, {"Id", "ReportType", "ReportId", "TargetName", "IsAttacker", "HasRead", "ReportTime", "IsWinner",
                        "Extra", "TargetType"});
}

// The archive's ids lie far beyond those that the game hands out, and take none of them.
constexpr int firstArchivedId = 900'001;

// Files an entry of the past at the end of the archive, `ago` seconds back. Nothing sorts the
// archive later, so callers must seed the oldest first.
void seed(Game& game, Value entry, Value detail, Seconds ago) {
    // The id follows from the archive's size: the first entry gets 900001, the second 900002. This
    // keeps ids apart as long as nothing is removed between two calls.
    const int id = firstArchivedId + static_cast<int>(game.hidden["ReportArchive"].size());
    // Marked as read, so that seeded reports do not add to the unread count of 10750.
    merge(entry, {{"Id", id}, {"ReportId", id}, {"HasRead", 1}, {"ReportTime", game.timeIn(-ago)}});
    // `Extra` is kept as JSON text, and the actions below read it through `decoded`.
    if (entry.has("Extra")) entry["Extra"] = json::encode(entry["Extra"]);
    detail["ReportId"] = id;
    entry["Detail"] = detail;
    game.hidden["ReportArchive"].editItems().push_back(entry);
}

// A fight of the past is stored for its replay when its report is first opened, under an id of its report's.
void keepPastFight(Game& game, Value& entry) {
    Value& detail = entry["Detail"];
    // Entries without a stored battle have nothing to replay. A `HistoryId` in the detail shows
    // that the battle was stored at an earlier opening, so it is not stored twice.
    if (!entry.has("Fight") || detail.has("HistoryId")) return;
    // Report 900006 gets the id "past-900006", the same whenever it is worked out.
    const FightOutcome outcome{.initData = entry["Fight"], .historyId = "past-" + entry["ReportId"].asText()};
    store(game, outcome);
    detail["HistoryId"] = outcome.historyId;
}

/// The player's spying on a neighbour's city, which has not been stormed since.
void seedSpy(Game& game, const Value& other) {
    // The resources and the army come from the city as `spiedCity` gives it, while the defending
    // armies, the gathered resources and the job ranks in the detail are fixed figures.
    const Value spied = spiedCity(game, other["Rid"]);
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
          {"ResNumInfo", spied["ResNumInfo"]},
          {"NeedGatherRes", Value::list({0, 600, 2400, 1800, 40})},
          {"ArmyInfo", spied["ArmyInfo"]},
          {"TargetJobRank", Value::list({1, 1, 0, 2})}},
         3600);
}

// Must match the four zeros that `Side` starts its lost skill powers with.
constexpr int jobCount = 4;

/// The powers of the lord's lost skills, by troop class.
Value lostSkillPowers(Game& game) {
    Value powers = Value::list();
    for (int job = 1; job <= jobCount; ++job) {
        const Value* skills = findRow(game.data.get("TbLostSkill"), {{"JobId", job}});
        // A class without a skill still adds a 0, because the place in the list tells the class: a
        // single skill of power 500 for job 3 gives 0, 0, 500, 0.
        powers.push(skills ? skills->get("Power").asInt64() : 0);
    }
    return powers;
}

/// One side of a city's battle of the past: the lord's city point, the army he fought with and his lost skills.
struct Side {
    Value lord;
    Fighter army;
    // Zeros stand for a lord whose skills are not looked up; only the player's side in `seedRaid`
    // fills this in.
    Value lostSkillPower = Value::list({0, 0, 0, 0});
};

/// The report of a battle of the past over the defender's city, as the rules decided it, from one side's view: the
/// entry, with the detail under `Detail` and the battle under `Fight`. What the winner carried off is `spoils`.
Value pastBattle(Game& game, const Side& attacker, const Side& defender, const FightOutcome& outcome, Seconds ago,
                 bool ownIsAttacker, const Value& spoils) {
    Value detail = fightSides(game, attacker.lord, defender.lord, defender.lord);
    const Value& winner = outcome.attackerWon ? attacker.lord : defender.lord;
    // The spoils are dropped for five zeros when the attacker lost, so callers may work them out
    // without looking at the outcome. Ranks and skill powers go in as JSON text.
    merge(detail, {{"BattleType", enums::battleType::WM_BASE_BATTLE},
                   {"BattleTime", game.timeIn(-ago)},
                   {"WinnerId", winner["Id"]},
                   {"Rewards", ""},
                   {"ResNumList", outcome.attackerWon ? spoils : Value::list({0, 0, 0, 0, 0})},
                   {"ADeadStat", deadStat(outcome.attacker.losses)},
                   {"DDeadStat", deadStat(outcome.defender.losses)},
                   {"AJobRank", json::encode(attacker.army.rank)},
                   {"ALostSkillPower", json::encode(attacker.lostSkillPower)},
                   {"DJobRank", json::encode(defender.army.rank)},
                   {"DLostSkillPower", json::encode(defender.lostSkillPower)}});
    const Value& other = ownIsAttacker ? defender.lord : attacker.lord;
    // The own side won when its role and the outcome agree: a defender (false) whose attacker lost
    // (false) gets `IsWinner` 1. The ids, the report time and `HasRead` are still missing here;
    // `seed` or `sharedReports` adds them.
    return {{"ReportType", BATTLE_REPORT},
            {"TargetName", other["NickName"]},
            {"IsAttacker", ownIsAttacker ? 1 : 0},
            {"IsWinner", ownIsAttacker == outcome.attackerWon ? 1 : 0},
            {"TargetType", 0},
            {"Detail", detail},
            {"Fight", outcome.initData}};
}

/// The latest raid on the lord's city, fought by the raider's whole army against the home guard.
void seedRaid(Game& game, const timeline::Raid& raid) {
    // The raider must still be among the neighbours, since his army is taken from there. The
    // player's side is his home guard, set up for a fight in his own city, with his lost skills.
    const Side raider{.lord = lordOf(game, raid.rid), .army = armyOf(requireNeighbour(game, raid.rid))};
    const Side lord{.lord = lordOf(game, game.roleId()),
                    .army = lordWith(game, homeGuard(game), Battlefield::ownCity),
                    .lostSkillPower = lostSkillPowers(game)};
    const FightOutcome outcome = decide(raider.army, lord.army, raid.battleSeed);
    // What is carried off is bounded by the resources left exposed and by what the raider's
    // survivors can carry.
    const Value spoils = plunder(exposedResources(game), loadOf(outcome.attacker.survivors));
    Value entry = pastBattle(game, raider, lord, outcome, raid.ago, false, spoils);
    // The lord earned his path's experience by the raiders he slew.
    const PathGain gain = pathGainOf(game, "Badao", outcome.attacker.losses);
    // The experience belongs to the defender here, so it goes under the loser's key when the
    // raider won and under the winner's when he was beaten.
    entry["Detail"][outcome.attackerWon ? "LoserGainJG" : "GainJG"] = gain.exp;
    if (gain.wasAtCap) entry["Detail"]["OverflowD"] = 1;
    // A raid that was beaten off took nothing, so it does not count among the raider's plunders.
    Value* raids = findRow(game.hidden["Raiders"], {{"AttackerRid", raid.rid}});
    // `raids` is null when this raider has no row among the raiders, and then nothing is counted.
    if (raids && !outcome.attackerWon) add((*raids)["Repelled"], 1);
    // The detail is copied out before it is erased, because `seed` takes it apart from the entry,
    // adds the report id and puts it back.
    Value detail = entry["Detail"];
    entry.erase("Detail");
    seed(game, entry, detail, raid.ago);
}

/// What the world channel's first lines share: a fight of two lords of the world, from its winner's side, whom the
/// line names.
Value sharedReports(Game& game) {
    const auto fight = timeline::sharedFight(game);
    // A world without such a fight shares nothing, and the empty list is stored as it is.
    if (!fight) return Value::list();
    const Side attacker{.lord = lordOf(game, fight->attacker["Rid"]), .army = armyOf(fight->attacker)};
    const Side defender{.lord = lordOf(game, fight->defender["Rid"]), .army = armyOf(fight->defender)};
    // The loot is drawn from the defender's full stock, not from exposed resources as in the raid
    // on the player.
    const Value spoils = plunder(fullStock(fight->defender), loadOf(fight->outcome.attacker.survivors));
    // The last flag but one is the outcome itself, so the view is always the winner's: `IsWinner`
    // comes out as 1 whichever side won, and `TargetName` is the loser.
    Value report = pastBattle(game, attacker, defender, fight->outcome, fight->ago, fight->outcome.attackerWon, spoils);
    // Does by hand what `seed` does for the archive, because this report keeps the id that the
    // timeline gave it and is stored in `SharedReports` instead.
    merge(report, {{"Id", fight->reportId},
                   {"ReportId", fight->reportId},
                   {"HasRead", 1},
                   {"ReportTime", game.timeIn(-fight->ago)}});
    report["Detail"]["ReportId"] = fight->reportId;
    return Value::list({report});
}

// Fills the archive from old to new: 10800, 9000, 7200, 5400 and 3600 seconds back, then the raid,
// 1800 back if none is remembered. A new entry must go in at the place of its age. In each one the
// time inside the detail repeats the last argument, and the two must be changed together, or the
// list and the opened report would disagree.
void seedReports(Game& game) {
    // A world that remembers no raid has the third neighbour strike half an hour back.
    const timeline::Raid raid =
        timeline::latestRaid(game).value_or(timeline::Raid{neighbour(game, 2)["Rid"].asText(), 1800});
    const Value& raider = requireNeighbour(game, raid.rid);
    // The numbers are only places in the list and wrap around: with two neighbours, 0, 2 and 4 are
    // all the same lord.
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
    // The amount stands twice and must agree: 12600 of resource 3 in `Extra` for the list, and
    // 12600 in the third place of `ResNumList` for the opened report.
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
    // Goes last, since `seedRaid` files the latest raid and the page shows the end of the archive
    // first.
    seedRaid(game, raid);
}

// Looks through the filed reports before the archive and gives null when neither has the entry.
// The pointer leads into the stored list, so a change through it is kept, but it must not be used
// after the list itself has changed.
Value* findEntry(Game& game, std::string_view field, const Value& id) {
    const Value pattern{{std::string(field), id}};
    if (Value* filed = findRow(game.hidden["Reports"], pattern)) return filed;
    return findRow(game.hidden["ReportArchive"], pattern);
}

// For actions that cannot answer without the entry: the request is refused here, so callers need
// no test for null.
Value& entryWith(Game& game, std::string_view field, const Value& id) {
    Value* entry = findEntry(game, field, id);
    require(entry != nullptr, "报告不存在");
    return *entry;
}

/// A report opened from the chat, the player's own or one that another lord shared.
Value& sharedEntryWith(Game& game, const Value& request) {
    // Without the share flag only the player's own reports can be opened, never those in
    // `SharedReports`.
    if (request["IsShare"].asInt() != 1) return entryWith(game, "ReportId", request["ReportId"]);
    // The player may open a report that he shared himself, so his own lists are tried before the
    // shared one.
    if (Value* own = findEntry(game, "ReportId", request["ReportId"])) return *own;
    return requireRow(game.hidden["SharedReports"], {{"ReportId", request["ReportId"]}}, "报告不存在");
}

/// Every entry, oldest first.
std::vector<const Value*> allEntries(Game& game) {
    // Holds pointers into the stored lists instead of copies, so it must be used up before an
    // entry is added or removed.
    std::vector<const Value*> entries;
    // The archive goes first because its entries are the older ones; the order of these two names
    // is what keeps the result oldest first.
    for (const char* list : {"ReportArchive", "Reports"}) {
        for (const Value& entry : game.hidden.get(list).items()) entries.push_back(&entry);
    }
    return entries;
}

/// The detail that the entry keeps, over what can be told from the entry itself.
Value detailOf(const Value& entry, Value madeUp) {
    // The stored detail is merged last, so its fields win and the made-up ones fill only the gaps.
    // A report without `Detail` is answered from the made-up fields alone.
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

// The archive's mere presence marks it as seeded. It is created even when there are no neighbours,
// so a later load does not seed it, and it must exist before `seedReports` appends to it. The
// shared reports are set before the early return, so a game that already has its archive gets them
// too.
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
    // A missing id or an id of 0 asks for the first page, so nothing has to be passed over.
    bool passed = !request.has("LastShortReportId") || after == 0;
    Value page = Value::list();
    int unread = 0;
    // Runs to the end even when the page is full, because the unread count covers every entry and
    // not just this page.
    for (auto entry = reports.rbegin(); entry != reports.rend(); ++entry) {
        if ((**entry)["HasRead"].asInt() == 0) ++unread;
        if (!passed) {
            // The entry that matches is the last one the client already has, so it is not sent
            // again: with ids 1 to 5, an `after` of 4 and two wanted, the page holds 3 and 2. An
            // id that is not found leaves the page empty.
            passed = (**entry)["Id"].asInt64() == after;
            continue;
        }
        // The size is cast to a signed number so that a negative `wanted` gives an empty page;
        // compared as unsigned it would count as a huge limit.
        if (static_cast<int>(page.size()) < wanted) page.editItems().push_back(shortForm(**entry));
    }
    reply["ReportList"] = page;
    reply["UnreadNum"] = unread;
    reply["ReportNum"] = reports.size();
}

ACTION(10751) {
    // Called only for its refusal when there is no such entry. The request's `ReportId` is matched
    // with the entry's `Id` here, not with its `ReportId`.
    entryWith(game, "Id", request["ReportId"]);
    // The entry may be in either list, so both are cleared of it.
    removeRows(game.hidden["Reports"], {{"Id", request["ReportId"]}});
    removeRows(game.hidden["ReportArchive"], {{"Id", request["ReportId"]}});
}

ACTION(10752) {
    game.hidden["Reports"] = Value::list();
    // Emptied rather than erased, because `ON_LOAD` seeds the reports again when the archive is
    // missing.
    game.hidden["ReportArchive"] = Value::list();
    game.data["UnreadReportNum"] = 0;
}

ACTION(10760) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    // The point and the level are not in the entry, so 0, 0 and 1 stand in for them unless the
    // stored detail knows better.
    merge(reply, detailOf(entry, {{"X", 0},
                                  {"Y", 0},
                                  {"TargetName", entry["TargetName"]},
                                  {"TargetLv", 1},
                                  {"ReturnType", entry["ReturnType"]}}));
}

ACTION(10761) {
    // Taken by reference so that the `HistoryId` which `keepPastFight` writes stays in the stored
    // entry.
    Value& entry = sharedEntryWith(game, request);
    // Must come before `detailOf`, which copies the detail; otherwise the first opening would be
    // answered without the id of its replay.
    keepPastFight(game, entry);
    const Value lord = lordSide(game);
    // Decides which side the player is on. The side fields below are filled in pairs from this
    // flag, so the two must always be swapped together.
    const bool attacked = entry["IsAttacker"].asInt() == 1;
    const bool won = entry["IsWinner"].asInt() == 1;
    const Value& extra = decoded(entry["Extra"]);
    // The name inside `Extra` goes before the entry's `TargetName`, which serves only when `Extra`
    // has none.
    const std::string other = extra["Name"].asText(entry["TargetName"].asText());
    // An entry tells little about the other lord, so he becomes "enemy" with level 1 and master 1.
    // Battles made by `pastBattle` bring both sides in their detail, which replaces these.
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
    // Has to be one of the two ids given to the sides above, so that the winner can be matched
    // with a side.
    made["WinnerId"] = won ? game.roleId() : "enemy";
    // The report is nested under its own key here, while the other detail actions merge their
    // fields straight into the reply.
    reply["BattleReport"] = detailOf(entry, made);
}

ACTION(10762) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    const Value& extra = decoded(entry["Extra"]);
    Value amounts = Value::list({0, 0, 0, 0, 0});
    const int type = extra["ResType"].asInt(0);
    // Types 1 to 5 are the five places of the list: type 3 with 12600 gives 0, 0, 12600, 0, 0. The
    // range test keeps other types, such as a missing one read as 0, from writing outside it.
    if (type >= 1 && type <= 5) amounts.editItems()[type - 1] = extra["Num"];
    // Type -1 stands for ingots: the amount then goes to `GameGold` and the five resources stay at
    // 0.
    merge(reply, detailOf(entry, {{"ResourceType", type},
                                  {"TargetLv", 1},
                                  {"ReturnTime", entry["ReportTime"]},
                                  {"ResNumList", amounts},
                                  {"GameGold", type == -1 ? extra["Num"] : Value(0)}}));
}

ACTION(10763) {
    const Value& entry = sharedEntryWith(game, request);
    // The player is always put on the attacking side here, so `IsAttacker` is not looked at. The
    // target's level comes from `Extra`, with 1 where it is missing.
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
    // The entry tells only whether the target was a lord or a resource point, so wood stands for
    // every resource point unless the detail names the kind.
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
    // `Id` is filled from the entry's `ReportId` here, not from its `Id` as in 10772 and 10773.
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
    // Uses `findEntry` rather than `entryWith`, because a missing entry is no reason to refuse
    // this request.
    const Value* listed = findEntry(game, "ReportId", request["ReportId"]);
    if (!listed && request["IsShare"].asInt() == 1) {
        listed = findRow(game.hidden["SharedReports"], {{"ReportId", request["ReportId"]}});
    }
    // With nothing listed, a small entry is made up from the request. Its `IsAttacker` of 1 makes
    // the player the one who cast the curse, and the target's name stays unknown.
    const Value entry = listed ? *listed
                               : Value{{"Id", request["ReportId"]},
                                       {"ReportId", request["ReportId"]},
                                       {"IsAttacker", 1},
                                       {"ReportTime", game.timeIn()}};
    const bool cursed = entry["IsAttacker"].asInt() == 0;
    // `TargetName` in the entry is always the other lord, while in the reply it is whoever was
    // cursed, so the two names change places when the player was the victim.
    merge(reply, detailOf(entry, {{"Id", entry["Id"]},
                                  {"CurseTime", entry["ReportTime"]},
                                  {"CurseRoleName", cursed ? entry["TargetName"] : game.role("NickName")},
                                  {"TargetName", cursed ? game.role("NickName") : entry["TargetName"]}}));
    // Set again after the merge because a stored detail may carry an `Id` of its own, as the
    // seeded curse does with 0, and that would have replaced the entry's.
    reply["Id"] = entry["Id"];
}

ACTION(10773) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    // The player is always the defender here, so the entry's `TargetName` is the attacker; both
    // durability figures are 0 unless the detail has them.
    merge(reply, detailOf(entry, {{"Id", entry["Id"]},
                                  {"BattleTime", entry["ReportTime"]},
                                  {"AName", entry["TargetName"]},
                                  {"AMasterId", 1},
                                  {"ALevel", 1},
                                  {"DName", game.role("NickName")},
                                  {"TDurable", 0},
                                  {"TotalDurable", 0}}));
    // Written after the merge for the same reason as in 10772: the entry's id must win over one in
    // the detail.
    reply["Id"] = entry["Id"];
}

ACTION(10774) {
    const Value& entry = entryWith(game, "ReportId", request["ReportId"]);
    const Value lord = lordSide(game);
    // Tells whether the player was the challenger. As in 10761 it fills both sides in pairs, with
    // master 1 and level 1 for the other lord.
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
