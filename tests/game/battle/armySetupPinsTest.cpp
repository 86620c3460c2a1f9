// The army set-up by kind: the picture over the slots, the notes, the contest's default line-up and its switch, the
// rows of the mystery realm and the contest attack, the march time, and the swap of a drag.
#include "game/alliance/model/allnMysteryMod.h"
#include "game/battle/screens/setArmiesDialog.h"
#include "game/contest/model/pvpMod.h"
#include "game/rules/numberText.h"
#include "game/rules/preparation.h"
#include "game/rules/tableLookups.h"
#include "game/world/model/marchArithmetic.h"
#include "platform/audio.h"
#include "tests/game/common/screenTest.h"

namespace {

using enum enums::battleType;
using enums::worldPointType;

class ArmySetupPins : public CommonScreenTest {
protected:
    // Puts back what outlives a dialog, the contest kind and the sound observer. This also runs
    // when a failed ASSERT ends a test early, so the next test does not start with either of them.
    void TearDown() override {
        pvpMod::setPvpType(ContestKind::hegemony);
        audio::setObserver({});
        CommonScreenTest::TearDown();
    }

    void open(const BattlePreparation& battle) {
        // Without this the texts of the dialog before would still be found, and the checks for
        // what is not shown would fail.
        globalGroup()->removeChildren();
        setArmiesDialog::create(display::newGroup(globalGroup()), battle);
        wait(10ms);
    }

    // Gives the object's own origin in screen coordinates, so that it can be compared with the
    // points that are tapped.
    static Point centreOf(const Object& object) { return object->localToContent(); }
};

TEST_F(ArmySetupPins, ThePictureOverTheSlotsStandsForTheMarchesAndTheTrials) {
    const MapPoint city{.x = 10, .y = 20, .type = worldPointType::PLAYER, .name = "燕南天LV.3"};
    // Every kind is given the same city, even those that have no use for a target, so the kind
    // alone decides whether the picture is shown.
    for (const auto& [kind, shows] : {std::pair{WM_BASE_BATTLE, true},
                                      {WM_RESOURCE_BATTLE, true},
                                      {WM_MONSTER_BATTLE, true},
                                      {WORLD_TOWER_ATK, true},
                                      {SELF_DEFEND_FRIEND, true},
                                      {ALLN_MYSTERY_ATK, true},
                                      {TRIALS_ATK, true},
                                      {SAVE_EXPRESS_FORMATION, false},
                                      {SAVE_HEGEMONY_BATTLE, false},
                                      {HEGEMONY_BATTLE_EMBATTLE, false},
                                      {HEGEMONY_BATTLE, false},
                                      {WORLD_BOSS_BATTLE, false}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        open({.battleType = kind, .positionData = city});
        EXPECT_EQ(isShown("text_set_armies"), shows);
        // The hint to update is for the saved line-ups alone.
        if (kind != SAVE_EXPRESS_FORMATION && kind != SAVE_HEGEMONY_BATTLE) {
            EXPECT_FALSE(isShown("可更新"));
        }
    }
}

TEST_F(ArmySetupPins, TheSavedLineUpsExplainThemselves) {
    open({.battleType = SAVE_EXPRESS_FORMATION});
    EXPECT_TRUE(isShown("龙门押镖设置的阵容,不会占用及影响玩家的真实侍卫,押镖开始后不可更改。"));
    for (const auto& [kind, note] :
         {std::pair{ContestKind::hegemony, "龙门争霸的设置阵容，不会占用及影响玩家的真实侍卫，争霸开始后不可再更改。"},
          {ContestKind::expedition, "荣耀远征的设置阵容，不会占用及影响玩家的真实侍卫，远征开始后不可再更改。"}}) {
        // The kind is set before the dialog is opened, because the saved line-up's note is chosen
        // by it: the same battle type explains itself differently for the two contests.
        pvpMod::setPvpType(kind);
        open({.battleType = SAVE_HEGEMONY_BATTLE});
        const auto texts = shown(note);
        ASSERT_EQ(texts.size(), 1U) << note;
        // Wrapped at 450 points.
        EXPECT_DOUBLE_EQ(texts.front()->width(), 450);
        EXPECT_FALSE(isShown("部队战力 : "));
    }
}

// The contest's default line-up: no leadership, no caption and no recommendation; the slots 30 points lower; the
// switch of quick attack with its text, flipped by a tap with the click; a tap on a slot does nothing.
TEST_F(ArmySetupPins, TheContestsDefaultLineUpHasItsSwitchAndLowerSlots) {
    // Stays empty until the confirm button hands a record over, which shows that the callback has
    // run.
    std::optional<FormationRecord> handed;
    std::vector<std::string> heard;
    audio::setObserver([&heard](const std::string& path) { heard.push_back(path); });
    open({.battleType = HEGEMONY_BATTLE_EMBATTLE,
          .atkFunc = [&handed](const FormationRecord& record) { handed = record; },
          .formationTable = {{1, 120, 1}}});
    EXPECT_FALSE(isShown("统率 : "));
    EXPECT_FALSE(isShown("部队战力越大，先手概率越高"));
    EXPECT_FALSE(isShown("推荐阵容"));
    EXPECT_TRUE(isShown("快捷进攻（开启后，无需布阵即可直接使用默认阵容进行攻击）"));
    EXPECT_TRUE(isShown("默认阵容"));
    EXPECT_TRUE(isShown("拖动侍卫可移动其站位"));
    const auto count = shown("120");
    ASSERT_EQ(count.size(), 1U);
    // The slots of the other kinds start at 531, so here they start at 561; the troop count stands
    // 63 below its slot's centre, at 624.
    EXPECT_EQ(centreOf(count.front()), (Point{HALF_W - 180, 561 + 63}));

    tap({HALF_W - 180, 561});
    // Half a second gives a selection dialog time to appear, so that its absence means something.
    wait(500ms);
    EXPECT_TRUE(isShown("120"));
    EXPECT_FALSE(isShown("选择侍卫"));

    // The switch is kept outside the dialog and its state is not assumed: the test reads it first
    // and then expects the opposite.
    const bool wasQuick = pvpMod::getIfQuickAct();
    EXPECT_EQ(isShown("quick_act_tick"), wasQuick);
    const auto box = shown("quick_act_box");
    ASSERT_FALSE(box.empty());
    // Forgets the sounds made so far, so that the click found below belongs to the tap on the box.
    heard.clear();
    tap(box.front()->contentBounds().center());
    EXPECT_TRUE(
        std::ranges::any_of(heard, [](const std::string& path) { return path.find("button/") != std::string::npos; }));
    EXPECT_EQ(isShown("quick_act_tick"), !wasQuick);
    // The confirm button; the record it hands over carries the flipped switch.
    tap({471, 1026});
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->newIfQuickAct, !wasQuick);
}

TEST_F(ArmySetupPins, AContestAttackNamesItsManorAndKeepsItsSlotsAsTheyAre) {
    // The owners' line-up differs from the attacker's, which holds 30 troops of type 2 in slot 2.
    const Formation owners{{1, 10, 1}};
    open(
        {.battleType = HEGEMONY_BATTLE,
         .formationTable = {{2, 30, 2}},
         .hegemonyInfo = {.targetName = "青龙庄", .ownerFormation = owners, .starRank = std::vector<int>{1, 2, 3, 4}}});
    EXPECT_TRUE(isShown("部队战力 : "));
    EXPECT_TRUE(isShown("出战目标 : "));
    EXPECT_TRUE(isShown("青龙庄"));
    EXPECT_FALSE(isShown("推荐阵容"));
    // The middle of the upper row, where slot 2 stands with its 30 troops. The tap must neither
    // empty it nor open the selection.
    tap({HALF_W, 531});
    wait(500ms);
    EXPECT_TRUE(isShown("30"));
    EXPECT_FALSE(isShown("选择侍卫"));
    // The defenders' line-up, in a bubble.
    const auto info = shown("btn_army_info");
    ASSERT_FALSE(info.empty());
    tap(info.front()->contentBounds().center());
    wait(500ms);
    EXPECT_TRUE(isShown("部队信息"));
}

TEST_F(ArmySetupPins, TheMysteryRealmNamesItsChapter) {
    // The expected name is taken from the game's own table, so the test does not depend on how the
    // chapter is called there.
    const auto chapter = allnMysteryMod::getMysteryCfg(1);
    ASSERT_TRUE(chapter);
    open({.battleType = ALLN_MYSTERY_ATK, .chapterInfo = {.ChapterId = 1}});
    EXPECT_TRUE(isShown("部队战力 : "));
    EXPECT_TRUE(isShown("出战目标 : "));
    EXPECT_TRUE(isShown(chapter->Name));
    EXPECT_TRUE(isShown("部队战力越大，先手概率越高"));
    EXPECT_TRUE(isShown("进   攻"));
}

// The march time stands above the confirm button, as the travel to the target from the city takes.
TEST_F(ArmySetupPins, TheMarchTimeIsTheTravelToTheTarget) {
    // City and mine share one point, so the two expected times can differ only through the kind of
    // target.
    const MapPoint city{.x = 40, .y = 60, .type = worldPointType::PLAYER, .name = "燕南天LV.3"};
    const MapPoint mine{.x = 40, .y = 60, .type = worldPointType::WOOD, .name = "木材LV.2"};
    for (const auto& [battle, kind] :
         {std::pair{BattlePreparation{.battleType = WM_BASE_BATTLE, .positionData = city}, enums::atkTargetType::ROLE},
          {BattlePreparation{.battleType = WM_RESOURCE_BATTLE, .positionData = mine},
           enums::atkTargetType::RESOURCE}}) {
        open(battle);
        // The expected text comes from the game's own travel arithmetic. What is tested is that
        // the dialog passes the right point and kind, not the formula itself.
        const auto time = logicMod::transSecond(logicMod::getTravelTime(40, 60, kind));
        const auto texts = shown(time);
        ASSERT_FALSE(texts.empty()) << time;
        // The confirm button is tapped at a height of 1026, and a smaller y is higher on the
        // screen.
        EXPECT_LT(centreOf(texts.front()).y, 1026);
        EXPECT_TRUE(isShown("march_clock"));
    }
    // Saving a line-up sends nobody out, so there is no march to time.
    open({.battleType = SAVE_EXPRESS_FORMATION});
    EXPECT_FALSE(isShown("march_clock"));
}

// Slot 1 dragged onto slot 6 swaps them, each row then carrying its new slot.
TEST_F(ArmySetupPins, ADragSwapsTwoSlots) {
    std::optional<FormationRecord> handed;
    open({.battleType = SAVE_HEGEMONY_BATTLE,
          .atkFunc = [&handed](const FormationRecord& record) { handed = record; },
          .formationTable = {{1, 120, 1}, {3, 45, 6}}});
    // The slots are 180 apart across and 264 down, so this drag runs from the upper left slot to
    // the lower right one.
    touch({HALF_W - 180, 531}, {HALF_W + 180, 795});
    wait(150ms);
    // The two glide in 200 ms, overshooting a little.
    const auto moving = shown("45");
    ASSERT_FALSE(moving.empty());
    // At 150 ms the displaced army is still on its way, which tells a glide from a jump.
    EXPECT_NE(centreOf(moving.front()).y, 531 + 63);
    // Together with the 150 ms this makes 206, just past the end of the glide, so both positions
    // can be compared exactly.
    wait(56ms);
    EXPECT_EQ(centreOf(shown("45").front()), (Point{HALF_W - 180, 531 + 63}));
    EXPECT_EQ(centreOf(shown("120").front()), (Point{HALF_W + 180, 795 + 63}));
    tap({471, 1026});
    ASSERT_TRUE(handed);
    // The rows come in the order of their new slots: the 45 troops from slot 6 now lead with slot
    // 1, and the 120 follow with slot 6. Type and number of troops travel with the row; only the
    // slot changes.
    EXPECT_EQ(handed->embattle, (Formation{{3, 45, 1}, {1, 120, 6}}));
}

}  // namespace
