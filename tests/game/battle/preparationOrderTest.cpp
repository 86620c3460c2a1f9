// The checks before a battle is prepared come in their order: the first that applies is the one the player reads,
// and the stamina offer comes only when no check stops the battle.
#include "game/battle/model/preparationRules.h"
#include "game/common/battleDoors.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/marchRecords.h"
#include "tests/game/common/screenTest.h"

namespace {

using enum enums::battleType;

class PreparationOrder : public CommonScreenTest {
protected:
    static bool offersStamina() {
        return std::ranges::any_of(inspect::visibleItems(), [](const inspect::Item& item) {
            return item.name.starts_with("体力不足,不能进行战斗");
        });
    }
};

TEST_F(PreparationOrder, TheFirstCheckThatAppliesSpeaks) {
    const MapPoint target{.x = 7, .y = 8, .reachMaxDefendArmy = 1};
    // Two marches fill both places of the queue, the first of them a garrison at the target.
    const auto garrisonAndMarch = R"([{"Id": "a", "Status": 3, "TargetX": 7, "TargetY": 8},
                                      {"Id": "b", "Status": 1, "TargetX": 1, "TargetY": 1}])";

    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 0}])");
    load(runtime::data::TbFightRecord, garrisonAndMarch);
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = target}),
              "当前没有可供派遣侍卫。");

    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = target}), "当前出战队列已满。");

    // The trials take no queue place: the garrison speaks next, then the full ally.
    EXPECT_EQ(preparation::refusal({.battleType = TRIALS_ATK, .positionData = target}),
              "无法向同一盟友派遣多支驻防部队。");
    load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 3, "TargetX": 7, "TargetY": 8}])");
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = target}),
              "无法向同一盟友派遣多支驻防部队。");
    runtime::data::TbFightRecord.clear();
    EXPECT_EQ(preparation::refusal({.battleType = SELF_DEFEND_FRIEND, .positionData = target}),
              "当前盟友驻防部队数量已到达上限。");

    // A march at a boss is told before the boss's ban.
    const auto boss = std::make_shared<WorldBoss>();
    boss->CanAttackBossTime = in(60);
    load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 31, "TargetX": 1, "TargetY": 1, "IsUseQueue": 0}])");
    EXPECT_EQ(preparation::refusal({.battleType = WORLD_BOSS_BATTLE, .boss = boss}), "无法派遣2支队伍发起进攻。");
}

// A city attack with a full queue and no stamina is refused by the queue, and no stamina is offered.
TEST_F(PreparationOrder, TheStaminaOfferComesLast) {
    load(runtime::data::TbDisciple, R"([{"DiscipleType": 1, "Count": 1}])");
    role.CurrentPower = 0;
    const BattlePreparation attack{.battleType = WM_BASE_BATTLE,
                                   .positionData = {.x = 7, .y = 8, .type = enums::worldPointType::PLAYER}};
    load(runtime::data::TbFightRecord, R"([{"Id": "a", "Status": 1, "TargetX": 1, "TargetY": 1},
                                           {"Id": "b", "Status": 1, "TargetX": 2, "TargetY": 2}])");
    EXPECT_FALSE(battlePrepareDialog::create(attack));
    wait(100ms);
    EXPECT_TRUE(isShown("当前出战队列已满。"));
    EXPECT_FALSE(offersStamina());

    globalGroup()->removeChildren();
    runtime::data::TbFightRecord.clear();
    EXPECT_FALSE(battlePrepareDialog::create(attack));
    wait(100ms);
    EXPECT_FALSE(isShown("当前出战队列已满。"));
    EXPECT_TRUE(offersStamina());
}

}  // namespace
