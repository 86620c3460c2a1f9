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

}  // namespace
