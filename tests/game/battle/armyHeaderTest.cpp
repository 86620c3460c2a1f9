// The header of the army set-up: its rows under the leadership line, the caption and the confirm button by kind.
#include <cmath>

#include "game/battle/screens/setArmiesDialog.h"
#include "game/dungeon/model/worldBossRecords.h"
#include "game/rules/preparation.h"
#include "game/rules/tableLookups.h"
#include "game/trials/model/trialsTables.h"
#include "tests/game/battle/armySetupTest.h"

namespace {

using enum enums::battleType;
using enums::worldPointType;

// Opens the set-up anew for each kind of battle and compares its rows, given as the label and its
// height; the rows stand 30 apart from 30 downwards.
class ArmyHeader : public ArmySetupTest {
protected:
    void open(const BattlePreparation& battle) {
        // The dialog before goes first, since its texts would otherwise still be found and spoil
        // the checks that something is not shown.
        globalGroup()->removeChildren();
        view = display::newGroup(globalGroup());
        setArmiesDialog::create(view, battle);
        wait(10ms);
    }

    Group view;
};

using Rows = std::vector<std::pair<std::string, double>>;

TEST_F(ArmyHeader, EachKindHasItsRowsCaptionAndConfirm) {
    const MapPoint city{.x = 10, .y = 20, .type = worldPointType::PLAYER, .name = "燕南天LV.3"};
    const MapPoint mine{.x = 10, .y = 20, .type = worldPointType::WOOD, .name = "木材LV.2"};
    // The watch tower's row is put together from both names: the short one in brackets, then the
    // full one with the word for a tower.
    const MapPoint tower{.x = 10, .y = 20, .type = worldPointType::WATCH_TOWER, .name = "燕南天", .shortName = "天"};
    const auto boss = std::make_shared<WorldBoss>(WorldBoss{.BossName = "魔王", .X = 5, .Y = 6});
    struct Case {
        BattlePreparation battle;
        Rows rows;
        const char* target;  // the text after the target row's label
        // Null when neither of the two captions may be shown.
        const char* caption;
        const char* confirm;
    };
    const char* first = "部队战力越大，先手概率越高";
    const Case cases[]{
        {{.battleType = WM_BASE_BATTLE, .positionData = city},
         {{"消耗 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}},
         "燕南天LV.3(X:10 Y:20)",
         first,
         "进   攻"},
        {{.battleType = WM_RESOURCE_BATTLE, .positionData = mine},
         {{"可采集 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}},
         "木材LV.2(X:10 Y:20)",
         nullptr,
         "采    集"},
        {{.battleType = WORLD_TOWER_ATK, .positionData = tower},
         {{"部队战力 : ", 30}, {"出战目标 : ", 60}},
         "(天)燕南天的哨塔(X:10 Y:20)",
         nullptr,
         "进   攻"},
        {{.battleType = SELF_DEFEND_FRIEND, .positionData = city},
         {{"部队战力 : ", 30}, {"驻防目标 : ", 60}},
         "燕南天LV.3(X:10 Y:20)",
         nullptr,
         "驻   防"},
        {{.battleType = WORLD_BOSS_BATTLE, .boss = boss},
         {{"消耗 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}},
         "魔王(X:5 Y:6)",
         "部队战力越大，造成伤害越高",
         "进   攻"},
        {{.battleType = SAVE_EXPRESS_FORMATION}, {{"说明 : ", 30}}, nullptr, first, "保   存"},
    };
    for (const Case& c : cases) {
        // Each case must name its kind, as the optional is read here unchecked.
        SCOPED_TRACE(static_cast<int>(*c.battle.battleType));
        open(c.battle);
        EXPECT_EQ(rows(), c.rows);
        // Saving the escort line-up has no target, only its explanation.
        if (c.target) {
            EXPECT_TRUE(isShown(c.target));
        }
        for (const char* caption : {"部队战力越大，先手概率越高", "部队战力越大，造成伤害越高"}) {
            // Both captions are tried in every case, so a wrong one is caught as well as a missing
            // one: for the boss the first must be absent and the second present. The null test
            // comes first because a string cannot be built from a null pointer.
            EXPECT_EQ(isShown(caption), c.caption && std::string(c.caption) == caption) << caption;
        }
        EXPECT_TRUE(isShown(c.confirm));
    }
    // A mine that another holds is attacked, not gathered from: it costs nothing and carries nothing.
    MapPoint held = mine;
    // The same mine as above, with only this flag changed, turns from gathering to attack in both
    // its button and its caption.
    held.isEnemy = true;
    open({.battleType = WM_RESOURCE_BATTLE, .positionData = held});
    EXPECT_TRUE(isShown("进   攻"));
    EXPECT_TRUE(isShown(first));
    // The city and the boss cost their stamina.
    open({.battleType = WM_BASE_BATTLE, .positionData = city});
    EXPECT_TRUE(isShown("1点体力"));
    // The boss's cost is read from this table, here 4; with the table emptied below it falls back
    // to 5. The dialog is opened again after each change.
    table("ConfigEnvSet", R"({"WorldBossCostPower": 4})");
    open({.battleType = WORLD_BOSS_BATTLE, .boss = boss});
    EXPECT_TRUE(isShown("4点体力"));
    table("ConfigEnvSet", "{}");
    open({.battleType = WORLD_BOSS_BATTLE, .boss = boss});
    EXPECT_TRUE(isShown("5点体力"));
}

// In the trials the line-up's power is red only while it is below the enemy's.
TEST_F(ArmyHeader, TheTrialsPowerIsRedOnlyBelowTheEnemys) {
    // 16 guards weigh 16^0.75 = 8 times their type's power.
    const auto power = static_cast<std::int64_t>(std::ceil(8 * logicMod::getDiscipleCfg(1)->FightPower));
    // An enemy of equal power leaves the ordinary colour 7; one point more turns it to 9.
    for (const auto& [enemy, colour] : {std::pair{power, 7}, std::pair{power + 1, 9}}) {
        SCOPED_TRACE(enemy);
        // The battle is given only the address of this row, so the row has to live while the
        // dialog is built and its frames run.
        const TrainSectionRow section{.TrainName = "山道", .FightPowerRecommend = enemy};
        open({.battleType = TRIALS_ATK, .trialInfo = &section, .formationTable = {{1, 16, 1}}});
        EXPECT_EQ(rows(), (Rows{{"敌方战力 : ", 30}, {"部队战力 : ", 60}, {"出战目标 : ", 90}}));
        const auto shownPower = shown(std::to_string(power));
        ASSERT_FALSE(shownPower.empty());
        // With equal powers the enemy's row holds the same number, so the last match is taken: the
        // line-up's row comes after the enemy's.
        EXPECT_EQ(shownPower.back()->fill, uiMod::getNewColorParams(colour));
    }
}

}  // namespace
