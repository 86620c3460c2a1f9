/*
 * Makes up server replies in place of a server. `handle` passes the request to `replyFields`,
 * which picks a builder by `actionId`; the status is then filled in where it is missing, and the
 * whole is encoded as JSON. The builders keep no state between calls, but some read the server
 * clock, the random generator or the local march and boss records, so the same request can be
 * answered differently.
 */
#include "app/dev/cannedReplies.h"

#include <fmt/format.h>

#include "base/fault.h"
#include "base/json.h"
#include "base/random.h"
#include "core/common/dates.h"
#include "core/net/reply.h"
#include "core/runtime/serverClock.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/rules/marchRecords.h"

namespace cannedReplies {
namespace {

using enums::fightStatus;

// Serves as full and current life in `boss`, and as the life before the blow in `bossAttack` when
// no boss record is held.
constexpr int sampleBossLife = 1'000'000;
// The escort replies index this list up to 4, so it must keep at least five names; `boss` ranks
// all of them.
constexpr const char* sampleNames[] = {"云中鹤", "石破军", "柳如烟", "白九川", "沈孤舟", "燕南飞", "苏晚晴", "铁无双"};

// Negative seconds give a moment in the past, which is how the escort lists date their entries.
std::string timeIn(int seconds) {
    return common::secToDate(serverClock::now() + seconds);
}

Value sampleAwards() {
    return Value::list({{{"Type", 7}, {"Id", 4}, {"Count", 1}}});
}

Value contestState() {
    Value troops;
    int position = 0;
    // Positions follow the order of this list: type 40 gets position 1 and type 36 position 5.
    for (const int type : {40, 38, 37, 39, 36}) troops.push({{"type", type}, {"pos", ++position}, {"num", 0}});
    return {{"ActivityStatus", 2}, {"Manor", Value::list({{{"id", 1}, {"state", 0}}, {{"id", 10}, {"state", 2}}})},
            {"IsFirst", 0},        {"EndTime", timeIn(100)},
            {"IsEnter", 1},        {"CurrentNum", 0},
            {"Disciple", troops},  {"RoleStatus", {{"IsAffirm", 0}, {"Occupy", 16}}},
            {"ActivityId", 1}};
}

Value escortEvents() {
    Value events;
    // The type runs from 0 to 2 while ids start at 1, so the events are dated now, ten minutes ago
    // and twenty minutes ago.
    for (int type = 0; type < 3; ++type) {
        events.push({{"Id", type + 1},
                     {"EventType", type},
                     {"CreateTime", timeIn(-600 * type)},
                     {"Looter", fmt::format("robber-{}", type + 1)},
                     {"AwardList", sampleAwards()},
                     {"NickName", sampleNames[type]},
                     {"AllanceName", "青城派"},
                     {"KillBanditNum", 2},
                     {"LootNum", 1}});
    }
    return {{"EventNum", 4}, {"ChargeEvents", events}};
}

Value escortEnemies() {
    Value robbers;
    // Starts at 1 so that the ids match the "robber-N" looters of `escortEvents`. The loot times
    // lie one to four hours back, and `Type` alternates 1, 0, 1, 0.
    for (int number = 1; number <= 4; ++number) {
        robbers.push({{"EnemyRid", fmt::format("robber-{}", number)},
                      {"MasterId", number},
                      {"LootTime", timeIn(-3600 * number)},
                      {"Type", number % 2},
                      {"NickName", sampleNames[number]}});
    }
    return {{"ChargeEnemy", robbers}};
}

Value welfare() {
    const Value firstRecharge{{"Name", "首充"},
                              {"Type", 1},
                              {"Attention", 1},
                              {"Value", 10},
                              {"Record", 1},
                              {"ConfigData", Value::list()},
                              {"AwardList", sampleAwards()},
                              {"EndTime", ""},
                              {"Comment", "测试首充"}};
    return {{"ActivityCall", 0}, {"Business", Value::list()}, {"WelfareData", Value::list({firstRecharge})}};
}

Value titles() {
    const Value title{{"TitleId", 4}, {"Schedule", {{"Num", 2}, {"All", 2}}}};
    return {{"CurrentTitleId", 2}, {"CommonTitleList", Value::list({title})}, {"SpecialTitleList", Value::list()}};
}

// The answer hangs on the local march record: only a march that is returning or called back is
// finished and gives its troops back. Any other march is answered as attacking.
Value bossArrival(const Value& request) {
    const auto march = findRow(runtime::data::TbFightRecord, &FightRecord::Id, request["FightId"].asText());
    // A `FightId` without a record takes the marching status and so leaves at the return below;
    // past that point `march` is known to be set.
    const auto status = march ? march->Status : fightStatus::WORLD_BOSS_MARCH;
    if (status != fightStatus::WORLD_BOSS_RETURN && status != fightStatus::WORLD_BOSS_CALL_BACK) {
        return {{"Status", fightStatus::WORLD_BOSS_ATTACKING}};
    }
    std::map<int, std::int64_t> army;
    int slot = 0;
    for (const int type : march->ArmyTypeList) {
        // Raised before the zero check, so that an empty slot still counts and types stay paired
        // with their numbers. Types 40, 0, 40 with numbers 5, 0, 7 give 12 of type 40.
        ++slot;
        if (type != 0) army[type] += nth(march->ArmyNumList, slot);
    }
    return {{"Status", fightStatus::DONE}, {"ReturnArmy", record::write(army)}};
}

Value boss() {
    Value ranks;
    for (const char* name : sampleNames) {
        // Taken from the size before the push, so ranks start at 1; damage falls from 9000 for the
        // first name to 2000 for the eighth.
        const int rank = static_cast<int>(ranks.size()) + 1;
        ranks.push({{"Rank", rank}, {"Name", name}, {"Damage", 10'000 - 1'000 * rank}});
    }
    Value reply{{"Id", "sample-boss"},
                {"BossName", "本地测试Boss"},
                {"Pic", 1},
                {"VillaId", 27},
                {"X", 36},
                {"Y", 45},
                {"Damage", 120},
                {"Rank", 9}};
    for (const char* list : {"RoleAwardList", "AllianceAwardList", "FinalAttackAwardList"}) reply[list] = Value::list();
    for (const char* life : {"MaxHP", "CurrentHP"}) reply[life] = sampleBossLife;
    for (const char* list : {"RoleRankList", "AllianceRankList"}) reply[list] = ranks;
    for (const char* time : {"LastAttackTime", "LastSkillAttackTime", "LastChallengeRoleTime"}) reply[time] = timeIn(0);
    return reply;
}

Value bossAttack(const Value& request) {
    const auto boss = worldBossMod::getSceneBossInfo();
    const int damage = 100 * rng::between(1, 100);
    Value reply{{"Damage", damage},
                {"CurrentHP", (boss ? boss->CurrentHP : sampleBossLife) - damage},
                {"Effect", rng::between(1, 3)}};
    constexpr int attack = 0;
    constexpr int skill = 1;
    // A request without a `Type` reads as -1, matches neither case and gets no attack time.
    switch (request["Type"].asInt(-1)) {
        case attack:
            reply["LastAttackTime"] = timeIn(0);
            break;
        case skill:
            reply["LastSkillAttackTime"] = timeIn(0);
            reply["GameGold"] = 100;
            break;
        default:
            break;
    }
    return reply;
}

Value replyFields(const Value& request) {
    // clang-format off
    switch (request["actionId"].asInt()) {
        case 10014: return {{"GameGold", 1}};
        case 11251: return welfare();
        case 11252: return {{"Awards", sampleAwards()}};
        case 12103: return escortEvents();
        case 12112: return escortEnemies();
        case 12201: return contestState();
        case 12202: return {{"RemainNum", 30}};
        // These need no fields of their own: the empty map only receives the success status in
        // `handle`.
        case 12203: case 12205: case 12708: return Value::map();
        case 12206: return {{"Result", 1}};
        case 12207: return {{"Result", 1}, {"CurrentScore", 100}};
        case 12301: return titles();
        // Echoes the requested title, as though the change had been accepted.
        case 12302: return {{"CurrentTitleId", request["TitleId"]}};
        case 12502: return {{"FightId", "sample-march"}, {"EndTime", timeIn(10)}};
        case 12503: return bossArrival(request);
        case 12504: return boss();
        case 12505: return bossAttack(request);
        case 12508: return {{"StartTime", timeIn(0)}, {"EndTime", timeIn(10)}};
        // Brings its own `Stat`, which keeps `handle` from marking an unknown action as a success.
        default: return {{"Stat", replyStatus::PARAMS_ERROR}, {"Info", "该请求没有本地测试数据"}};
    }
    // clang-format on
}

}  // namespace

std::string handle(const Value& request) {
    Value reply = replyFields(request);
    // Fills in a missing status only, so a refusal passes through unchanged.
    if (!reply.has("Stat")) reply["Stat"] = replyStatus::SUCCESS;
    return json::encode(reply);
}

}  // namespace cannedReplies
