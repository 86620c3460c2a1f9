// Which kinds of battle a full march queue or a city without idle guards keeps from being prepared.
#include "game/battle/model/preparationRules.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "game/rules/numberText.h"
#include "tests/support/modelTest.h"

#include <fmt/format.h>

namespace {

using enum enums::battleType;
using PreparationRefusal = ModelTest;

struct Case {
    enums::battleType kind;
    bool needsQueue;   // refused while both march queues are taken
    bool needsGuards;  // refused without a healthy guard at home
};

// The trials, the mystery realm, the escort line-up and the contest line-ups take no march queue; only the contest's
// line-ups may be saved without a guard at home.
constexpr Case cases[]{
    {WM_BASE_BATTLE, true, true},
    {WM_RESOURCE_BATTLE, true, true},
    {WM_MONSTER_BATTLE, true, true},
    {SELF_DEFEND_FRIEND, true, true},
    {WORLD_TOWER_ATK, true, true},
    {WORLD_BOSS_BATTLE, true, true},
    {HEGEMONY_BATTLE, true, true},
    {TRIALS_ATK, false, true},
    {ALLN_MYSTERY_ATK, false, true},
    {SAVE_EXPRESS_FORMATION, false, true},
    {SAVE_HEGEMONY_BATTLE, false, false},
    {HEGEMONY_BATTLE_MANOR, false, false},
    {HEGEMONY_BATTLE_EMBATTLE, false, false},
};

TEST_F(PreparationRefusal, AFullQueueAndAnEmptyBarracksStopTheKindsThatNeedThem) {
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const BattlePreparation battle{.battleType = c.kind, .positionData = {.x = 100, .y = 100}};

        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 0}])");
        EXPECT_EQ(preparation::refusal(battle),
                  c.needsGuards ? std::optional<std::string>("当前没有可供派遣侍卫。") : std::nullopt);

        load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
        load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 1, "TargetX": 1, "TargetY": 1},
                                               {"Id": "b", "Status": 1, "TargetX": 2, "TargetY": 2}])");
        EXPECT_EQ(preparation::refusal(battle),
                  c.needsQueue ? std::optional<std::string>("当前出战队列已满。") : std::nullopt);

        // A march that takes no queue leaves a place free; one more than the queue holds is no longer "full".
        load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 1, "TargetX": 1, "TargetY": 1},
                                               {"Id": "b", "Status": 1, "TargetX": 2, "TargetY": 2, "IsUseQueue": 0}])");
        EXPECT_EQ(preparation::refusal(battle), std::nullopt);
        load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 1, "TargetX": 1, "TargetY": 1},
                                               {"Id": "b", "Status": 1, "TargetX": 2, "TargetY": 2},
                                               {"Id": "c", "Status": 1, "TargetX": 3, "TargetY": 3}])");
        EXPECT_EQ(preparation::refusal(battle), std::nullopt);
        runtime::data::TbFightRecord.clear();
    }
}

// The march that heads for the target's tile first decides: a garrison there stops every kind of battle.
TEST_F(PreparationRefusal, AGarrisonAtTheTargetStopsEveryKind) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
    const char* garrison = "无法向同一盟友派遣多支驻防部队。";
    struct Status {
        int code;
        bool isGarrison;
    };
    // Going to garrison, standing by and garrisoning; marching, gathering and coming back are none.
    for (const auto& [code, isGarrison] : {Status{10, true}, Status{3, true}, Status{4, true}, Status{1, false},
                                           Status{2, false}, Status{5, false}, Status{14, false}}) {
        SCOPED_TRACE(code);
        load(runtime::data::TbFightRecord,
             fmt::format(R"([{{"Id": "a", "Status": {}, "TargetX": 7, "TargetY": 8, "IsUseQueue": 0}},
                             {{"Id": "b", "Status": 4, "TargetX": 7, "TargetY": 9, "IsUseQueue": 0}}])",
                         code));
        for (const auto kind : {WM_RESOURCE_BATTLE, SELF_DEFEND_FRIEND, TRIALS_ATK, SAVE_HEGEMONY_BATTLE}) {
            const BattlePreparation battle{.battleType = kind, .positionData = {.x = 7, .y = 8}};
            EXPECT_EQ(preparation::refusal(battle), isGarrison ? std::optional<std::string>(garrison) : std::nullopt);
        }
    }
}

TEST_F(PreparationRefusal, AnAllyFullOfGarrisonsRefusesOnlyAGarrison) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
    const MapPoint full{.x = 7, .y = 8, .reachMaxDefendArmy = 1};
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = full}),
              "当前盟友驻防部队数量已到达上限。");
    EXPECT_EQ(preparation::refusal({.battleType = WM_BASE_BATTLE, .positionData = full}), std::nullopt);
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = {.x = 7, .y = 8}}), std::nullopt);
}

// A boss that has just beaten the player is banned until its time; a march at any boss stops a second.
TEST_F(PreparationRefusal, ABossIsBannedUntilItsTimeAndOneMarchAtABossIsAll) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
    const auto boss = std::make_shared<WorldBoss>();
    const BattlePreparation battle{.battleType = WORLD_BOSS_BATTLE, .boss = boss};
    boss->CanAttackBossTime = in(0);
    EXPECT_EQ(preparation::refusal(battle), std::nullopt);
    boss->CanAttackBossTime = in(1);
    EXPECT_EQ(preparation::refusal(battle), "被挑战时防守失败," + logicMod::transSecond(1) + "后方可进攻魔王");
    // Only the boss march counts.
    for (const int status : {31, 32, 33, 34}) {
        load(runtime::data::TbFightRecord,
             fmt::format(R"([{{"Id": "a", "Status": {}, "TargetX": 1, "TargetY": 1, "IsUseQueue": 0}}])", status));
        EXPECT_EQ(preparation::refusal(battle), "无法派遣2支队伍发起进攻。") << status;
        EXPECT_EQ(preparation::refusal({.battleType = WORLD_TOWER_ATK}), std::nullopt) << status;
    }
}

// Without stamina, only an attack on a city or a monster, or on a point of a dynamic monster, is stopped.
TEST_F(PreparationRefusal, NoStaminaStopsAttacksOnCitiesAndMonsters) {
    using enums::worldPointType;
    struct Stamina {
        enums::battleType kind;
        worldPointType target;
        bool isStopped;
    };
    for (const auto& [kind, target, isStopped] :
         {Stamina{WM_BASE_BATTLE, worldPointType::PLAYER, true},
          Stamina{WM_MONSTER_BATTLE, worldPointType::MONSTER, true},
          Stamina{WM_RESOURCE_BATTLE, worldPointType::DYN_MONSTER, true},
          Stamina{WM_RESOURCE_BATTLE, worldPointType{}, false}, Stamina{WORLD_TOWER_ATK, worldPointType{}, false},
          Stamina{SELF_DEFEND_FRIEND, worldPointType::PLAYER, false},
          Stamina{WORLD_BOSS_BATTLE, worldPointType{}, false}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const BattlePreparation battle{.battleType = kind, .positionData = {.type = target}};
        role.CurrentPower = 0;
        EXPECT_EQ(preparation::lacksStamina(battle), isStopped);
        role.CurrentPower = 1;
        EXPECT_FALSE(preparation::lacksStamina(battle));
    }
}

}  // namespace
