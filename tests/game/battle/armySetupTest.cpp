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

}  // namespace
