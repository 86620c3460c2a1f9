#include "game/battle/screens/setArmiesDialog.h"
#include "game/rules/preparation.h"
#include "game/rules/tableLookups.h"
#include "tests/game/common/screenTest.h"

namespace {

class ArmySetup : public CommonScreenTest {};

TEST_F(ArmySetup, AGuardStandsWithItsCountAndNameBelowItsSlot) {
    BattlePreparation battle{.battleType = enums::battleType::SAVE_HEGEMONY_BATTLE,
                             .formationTable = {{1, 120, 2}, {3, 45, 6}}};
    const Group view = display::newGroup();
    setArmiesDialog::create(view, battle);
    wait(10ms);

    std::map<std::string, Point> places;
    for (const auto& item : inspect::visibleItems()) {
        if (item.kind == inspect::Item::Kind::text)
            places[item.name] = item.object->parent()->position() + item.object->position();
    }
    const auto nameOf = [](int type) { return logicMod::getDiscipleCfg(type)->Name; };
    // Slot 2 is the middle of the upper row, slot 6 the right of the lower.
    EXPECT_EQ(places.at("120"), Point(HALF_W, 531 + 63));
    EXPECT_EQ(places.at(nameOf(1)), Point(HALF_W, 531 + 90));
    EXPECT_EQ(places.at("45"), Point(HALF_W + 180, 795 + 63));
    EXPECT_EQ(places.at(nameOf(3)), Point(HALF_W + 180, 795 + 90));
}

// The confirm hands over the filled slots alone, in slot order, and says whether the army is to stay where it goes.
TEST_F(ArmySetup, TheConfirmHandsOverTheFilledSlotsAndWhetherTheArmyStays) {
    using enum enums::battleType;
    role.CurrentPower = 10;
    // Gathering and garrisons stay; the rest come back.
    for (const auto& [kind, isDefend] :
         {std::pair{WM_RESOURCE_BATTLE, 1}, std::pair{SELF_DEFEND_FRIEND, 1}, std::pair{WM_BASE_BATTLE, 0},
          std::pair{WM_MONSTER_BATTLE, 0}, std::pair{WORLD_TOWER_ATK, 0}, std::pair{TRIALS_ATK, 0},
          std::pair{HEGEMONY_BATTLE_EMBATTLE, 0}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        std::optional<FormationRecord> handed;
        BattlePreparation battle{.battleType = kind,
                                 .positionData = {.x = 7, .y = 8},
                                 .atkFunc = [&](const FormationRecord& record) { handed = record; },
                                 .formationTable = {{3, 7, 5}, {1, 5, 2}}};
        globalGroup()->removeChildren();
        setArmiesDialog::create(display::newGroup(globalGroup()), battle);
        wait(10ms);
        const char* confirm = kind == WM_RESOURCE_BATTLE         ? "采    集"
                              : kind == SELF_DEFEND_FRIEND       ? "驻   防"
                              : kind == HEGEMONY_BATTLE_EMBATTLE ? "保   存"
                                                                 : "进   攻";
        const auto button = shown(confirm);
        ASSERT_FALSE(button.empty());
        tap(button.back()->contentBounds().center());
        wait(10ms);
        ASSERT_TRUE(handed);
        EXPECT_EQ(handed->embattle, (Formation{{1, 5, 2}, {3, 7, 5}}));
        EXPECT_EQ(handed->isDefend, isDefend);
        EXPECT_EQ(handed->positionData.x, 7);
        EXPECT_EQ(handed->newIfQuickAct.has_value(), kind == HEGEMONY_BATTLE_EMBATTLE);
    }
}

// A touch that ends less than 5 points from where it began, both ways, is a tap and empties the slot; 5 is a drag,
// which drops the guards back on their own slot.
TEST_F(ArmySetup, ATapMovesLessThanFivePoints) {
    for (const auto& [moved, isTap] : {std::pair{Point{4, 4}, true}, std::pair{Point{5, 0}, false},
                                       std::pair{Point{0, 5}, false}, std::pair{Point{-4, -4}, true}}) {
        SCOPED_TRACE(moved.x * 10 + moved.y);
        globalGroup()->removeChildren();
        const BattlePreparation battle{.battleType = enums::battleType::SAVE_HEGEMONY_BATTLE,
                                       .formationTable = {{1, 120, 1}}};
        setArmiesDialog::create(display::newGroup(globalGroup()), battle);
        wait(10ms);
        ASSERT_TRUE(isShown("120"));
        const Point slot{HALF_W - 180, 531};
        touch(slot, slot + moved);
        wait(500ms);
        EXPECT_EQ(isShown("120"), !isTap);
    }
}

// A drop lands on a slot whose centre lies less than 100 points away both ways; else the guards go back.
TEST_F(ArmySetup, ADropReachesASlotLessThanAHundredPointsAway) {
    for (const auto& [lowered, lands] : {std::pair{165.0, true}, std::pair{164.0, false}}) {
        SCOPED_TRACE(lowered);
        globalGroup()->removeChildren();
        const BattlePreparation battle{.battleType = enums::battleType::SAVE_HEGEMONY_BATTLE,
                                       .formationTable = {{1, 120, 1}}};
        setArmiesDialog::create(display::newGroup(globalGroup()), battle);
        wait(10ms);
        // Slot 1 stands at y 531, slot 4 under it at 795: 164 lower is 100 short of slot 4.
        const Point slot{HALF_W - 180, 531};
        touch(slot, slot + Point{0, lowered});
        wait(500ms);
        ASSERT_FALSE(shown("120").empty());
        const Object count = shown("120").front();
        EXPECT_NEAR(count->parent()->y + count->y, (lands ? 795 : 531) + 63, 0.5);
    }
}

}  // namespace
