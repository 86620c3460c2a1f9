// The lord's active skills, and the curse on the raiders in `Hidden.Raiders` {AttackerRid, AttackCount, AttackTime}.
#include "core/enums/city.h"
#include "core/enums/goods.h"
#include "core/enums/mail.h"
#include "core/enums/march.h"
#include "standin/actions.h"
#include "standin/marches.h"
#include "standin/worldMap.h"

using namespace standin;

namespace {

constexpr Seconds day = 86400;
// Seconds a recalled march still needs to get home, however far away it is.
constexpr Seconds returnTime = 3;
constexpr int harvestHours = 5;

// Looks up in two steps: the talent type names a table and its key column, then TalentId finds the
// row there. Skills of different types can thus have the same TalentId.
const Value& rowOf(const Value& skill) {
    const Value& kind = tableRow("TcTalentType", pick(skill, {"TalentType"}));
    return tableRow(kind["CfgTable"].asText(), {{kind["KeyName"].asText(), skill["TalentId"]}});
}

// Hands out the stored row by reference, so the times and uses that the actions write stay. Only
// the two key fields are taken from the request.
Value& requireSkill(Game& game, const Value& key) {
    return requireRow(game.data["TbSkill"], pick(key, {"TalentType", "TalentId"}), "尚未拥有该技能");
}

// Temporary skills are the ones with a limited number of uses, counted down in UseTime.
bool isTemporary(const Value& skill) {
    return matches(skill, {{"TalentType", enums::activeSkillType::TEMP_SKILL}});
}

// Shared by 12002 and 12006, and called before either changes the skill. UseTime matters only for
// temporary skills; for the others it isn't read.
void requireReady(Game& game, const Value& skill) {
    require(skill["Available"].asInt() != 0, "尚未拥有该技能");
    require(game.secondsUntil(skill["BuffEndTime"]) <= 0, "该技能已激活");
    require(game.secondsUntil(skill["CoolingEndTime"]) <= 0, "该技能正在冷却中");
    require(!isTemporary(skill) || skill["UseTime"].asInt() > 0, "技能的使用次数已用完");
}

/// The cooldown follows the effect.
void startTimes(Game& game, Value& skill, Value& reply) {
    // With an effect of 60 seconds and a cooldown of 300, the effect ends in 60 seconds and the
    // cooldown in 360. A length of 0 stores an absent value, and 12004 relies on that to tell
    // which of the two is running.
    const Seconds effect = rowOf(skill)["BuffInterval"].asInt();
    const Seconds cooldown = rowOf(skill)["CoolingInterval"].asInt();
    reply["BuffEndTime"] = skill["BuffEndTime"] = effect > 0 ? Value(game.timeIn(effect)) : Value();
    reply["CoolingEndTime"] = skill["CoolingEndTime"] = cooldown > 0 ? Value(game.timeIn(effect + cooldown)) : Value();
}

void giveResources(Game& game, const Value& amounts, Value& reply) {
    grantResources(game, amounts);
    reply["AddResource"] = amounts;
}

// Adds up the Output of the resource buildings at their present levels and gives it times
// harvestHours: a building with 100 of a resource adds 500.
void harvestAhead(Game& game, const Value&, Value& reply) {
    Value amounts = Value::list({0, 0, 0, 0, 0});
    for (const Value& building : game.data["TbResourceBuilding"].items()) {
        const Value& output = buildingLevelRow(building["BuildingType"].asInt(), building["Level"].asInt())["Output"];
        // The result has five places, one for each resource, and Output is read by the same index.
        for (std::size_t index = 0; index < amounts.size(); ++index)
            add(amounts.editItems()[index], output.at(index).asNumber() * harvestHours);
    }
    giveResources(game, amounts, reply);
}

void recallMarches(Game& game, const Value&, Value& reply) {
    using enum enums::fightStatus;
    // The status each march gets when recalled. Marches already on their way back keep theirs, and
    // a status that isn't listed becomes CALL_BACK.
    static const std::map<enums::fightStatus, enums::fightStatus> homeward{
        {RETURN, RETURN},
        {GO_SPY, SPY_CALL_BACK},
        {SPY_RETURN, SPY_RETURN},
        {SPY_CALL_BACK, SPY_CALL_BACK},
        {WORLD_BOSS_MARCH, WORLD_BOSS_CALL_BACK},
        {WORLD_BOSS_ATTACKING, WORLD_BOSS_RETURN},
        {WORLD_BOSS_RETURN, WORLD_BOSS_RETURN},
        {WORLD_BOSS_CALL_BACK, WORLD_BOSS_CALL_BACK}};
    for (const char* list : {"TbFightRecord", "TbSpyRecord"}) {
        for (Value& march : game.data[list].editItems()) {
            // Gathering has to be stopped first, because the merge below overwrites the status by
            // which it is recognised.
            if (hasStatus(march, {COLLECT})) stopGathering(game, march);
            const auto own = homeward.find(static_cast<enums::fightStatus>(march["Status"].asInt()));
            // The journey starts afresh now and ends after returnTime, also for marches that were
            // already returning.
            merge(march, {{"Status", own == homeward.end() ? CALL_BACK : own->second},
                          {"StartTime", game.timeIn()},
                          {"EndTime", game.timeIn(returnTime)}});
            reply["ReturnList"].push(pick(march, {"Id", "Status", "StartTime", "EndTime"}));
        }
    }
    // ReturnList comes into being with the first march, so it is missing only when both lists were
    // empty.
    require(reply.has("ReturnList"), "当前没有出战队列。");
}

// Heals at once the wounded who aren't in the cure queue. With 50 wounded and 20 of them queued,
// 30 are healed and the 20 stay in RepairCount for the queue to finish.
void cureWounded(Game& game, const Value&, Value& reply) {
    const Value queue = game.data["TbDiscipleCureQueue"];
    for (Value& troop : game.data["TbDiscipleData"].editItems()) {
        int waiting = troop["RepairCount"].asInt();
        // CureTypeList and CureNumList are parallel: the number at an index belongs to the type at
        // the same index.
        for (std::size_t index = 0; index < queue["CureTypeList"].size(); ++index)
            if (queue["CureTypeList"].at(index) == troop["DiscipleType"])
                waiting -= queue["CureNumList"].at(index).asInt();
        if (waiting <= 0) continue;
        add(troop["RepairCount"], -waiting);
        // Count and Total both rise, since neither includes the wounded.
        add(troop["Count"], waiting);
        add(troop["Total"], waiting);
        reply["CureQueue"][troop["DiscipleType"].asText()] = waiting;
    }
    require(reply.has("CureQueue"), "当前没有需要治疗的侍卫。");
}

void reinforce(Game& game, const Value&, Value& reply) {
    constexpr int troopType = 5;
    constexpr int number = 100;
    grant(game, static_cast<int>(enums::goodsType::DISCIPLE), troopType, number);
    reply["AddDisciple"][std::to_string(troopType)] = number;
}

void moveToAllies(Game& game, const Value&, Value& reply) {
    require(game.data["TbFightRecord"].size() == 0, "当前有队列出战,无法搬迁。");
    const Value ally = requireRow(game.hidden["Neighbours"], {{"AllianceId", ownAllianceId(game)}}, "附近没有盟友");
    // Tries the tiles beside the ally in the direction of growing X, up to 19 steps away. For an
    // ally at 10, 7 with 11, 7 taken, the city goes to 12, 7 if that is open.
    for (int step = 1; step < 20; ++step) {
        const int x = ally["X"].asInt() + step;
        if (!isOpenLand(game, x, ally["Y"].asInt())) continue;
        reply["X"] = game.role("X") = x;
        reply["Y"] = game.role("Y") = ally["Y"];
        return;
    }
    refuse("盟友附近没有空地");
}

// Stores an end time under the name of the effect, the same key that 12004 erases. A row without
// an interval lasts a day.
void startStatus(Game& game, const Value& row, Value&) {
    const Seconds span = row["BuffInterval"].asInt();
    game.data["StatusCache"][row["EffectProp"].asText()] = game.timeIn(span > 0 ? span : day);
}

// Each use adds its own part with its own end time to the Extra list, and parts already there stay
// untouched.
void startBuff(Game& game, const Value& row, Value&) {
    Value part = decoded(row["AddValue"]);
    part["endtime"] = game.timeIn(row["BuffInterval"].asInt());
    game.data["NumericBuffCache"][row["EffectProp"].asText()]["Extra"].push(part);
}

void levyResources(Game& game, const Value& row, Value& reply) {
    giveResources(game, decoded(row["Extra"]).get("AddResource"), reply);
}

// Chooses the handler by the EffectProp of the skill's row. 12002 refuses a skill whose EffectProp
// is not here, so a new effect that the player starts by hand needs an entry. The curse has none,
// as 12006 handles it.
const std::map<std::string, Handler> effects{
    {"GetOutputNow", harvestAhead}, {"UrgentReturn", recallMarches}, {"InstantCure", cureWounded},
    {"Reinforce", reinforce},       {"MoveToOffice", moveToAllies},  {"ImproveBuild", startStatus},
    {"NearbyMove", startStatus},    {"StoreProtect", startBuff},     {"GiveResource", levyResources}};

// Runs for each skill used through 12002. TotalDonate is only a threshold and stays as it is; the
// price is taken from Bill, and a price of 0 leaves the reply without one.
void payAlliance(Game& game, const Value& row, Value& reply) {
    Value& member = game.data["TbAllianceMember"];
    require(member["TotalDonate"].asInt() >= decoded(row["UnlockCondition"]).get("Donate").asInt(), "联盟贡献不足");
    const int price = decoded(row["Extra"]).get("CostBill").asInt();
    if (price == 0) return;
    require(member["Bill"].asInt() >= price, "银票不足");
    add(member["Bill"], -price);
    reply["Bill"] = member["Bill"];
}

ACTION(12002) {
    Value& skill = requireSkill(game, request);
    const Value& row = rowOf(skill);
    const auto effect = effects.find(row["EffectProp"].asText());
    // Comes before anything is changed, so a skill that works by itself loses neither a use nor
    // its readiness.
    require(effect != effects.end(), "该技能会自动生效");
    requireReady(game, skill);
    // Only after requireReady, which has made sure that a use is left.
    if (isTemporary(skill)) add(skill["UseTime"], -1);
    startTimes(game, skill, reply);
    payAlliance(game, row, reply);
    effect->second(game, row, reply);
}

// Closes one period per call: first the effect, while BuffEndTime is there, and the cooldown on a
// later call. Each call erases the time it has checked, so the next one sees the other.
ACTION(12004) {
    constexpr int notYet = -1;
    Value& skill = requireSkill(game, request);
    const char* ending = skill["BuffEndTime"].isAbsent() ? "CoolingEndTime" : "BuffEndTime";
    // Asked too early, the answer carries notYet as its code, and the skill stays unchanged.
    if (game.secondsUntil(skill[ending]) > 0) refuse("技能尚未结束", notYet);
    skill.erase(ending);
    game.data["StatusCache"].erase(rowOf(skill)["EffectProp"].asText());
    merge(reply, pick(skill, {"CoolingEndTime", "Available"}));
    // Only a temporary skill with no use left goes on to be removed.
    if (!isTemporary(skill) || skill["UseTime"].asInt() > 0) return;
    reply["SkillRemoved"] = 1;
    removeRows(game.data["TbSkill"], pick(request, {"TalentType", "TalentId"}));
}

/// A raider's plunders; his raids that were beaten off (`Repelled`) took nothing.
int plunders(const Value& raid) {
    // Raids without a Repelled count all took something. Of 5 attacks with 2 repelled, 3 are
    // plunders.
    return raid["AttackCount"].asInt() - raid["Repelled"].asInt(0);
}

// The enemies are those who plundered the city in the last day.
bool canBeCursed(Game& game, const Value& raid) {
    // A past time gives a negative number: a raid two hours ago is at -7200, which is above -86400
    // and so still counts.
    return plunders(raid) > 0 && game.secondsUntil(raid["AttackTime"]) > -day;
}

ACTION(12005) {
    reply["AttackerList"] = Value::list();
    for (const Value& raid : game.hidden["Raiders"].items()) {
        if (!canBeCursed(game, raid)) continue;
        Value enemy = pick(raid, {"AttackerRid", "AttackTime"});
        // The reply's AttackCount leaves out the repelled raids, so it can be lower than the
        // stored one.
        enemy["AttackCount"] = plunders(raid);
        merge(enemy, pick(lordOf(game, raid["AttackerRid"]), {"NickName", "MasterId", "X", "Y"}));
        reply["AttackerList"].push(enemy);
    }
}

// A single raid is too little for the curse to take hold, and three make it strong.
ACTION(12006) {
    const Value raid =
        requireRow(game.hidden["Raiders"], {{"AttackerRid", request["TargetRid"]}}, "对方不在仇敌列表中");
    // The same test as for the list in 12005, made again because a raid can grow older than a day
    // after the list was sent.
    require(canBeCursed(game, raid), "对方不在仇敌列表中");
    // The curse is found by its EffectProp, and the Id of that row serves as the TalentId of the
    // lord's skill.
    const auto key = pick(tableRow("TcAllianceSkill", {{"EffectProp", "Curse"}}), {"Id"});
    Value& skill =
        requireSkill(game, {{"TalentType", enums::activeSkillType::ALLIANCE_SKILL}, {"TalentId", key["Id"]}});
    requireReady(game, skill);
    // The cooldown starts before the strength is known, so a curse that doesn't take hold uses up
    // the skill as well.
    startTimes(game, skill, reply);

    // One plunder gives 0, two give 1, and three or more give 2.
    const int strength = std::clamp(plunders(raid) - 1, 0, 2);
    reply["CurseEffect"] = strength;
    if (strength == 0) return;
    const int report = game.newNumber();
    // All amounts grow with the strength: at 2, the hurt is 120 and 50 and the resources are 6000,
    // 24000 and 24000.
    reply["HurtStat"] = {{"1", 60 * strength}, {"6", 25 * strength}};
    reply["Resource"] = Value::list({0, 3000 * strength, 12000 * strength, 12000 * strength, 0});
    reply["BattleShortReport"] = {{"Id", report},
                                  {"ReportId", report},
                                  {"ReportType", enums::reportType::CURSE_REPORT},
                                  {"TargetName", lordOf(game, raid["AttackerRid"]).get("NickName")}};
}

}  // namespace
