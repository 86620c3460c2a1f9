// Each purchase's check of what the player holds against what it costs, at its boundary: exactly enough passes, one
// short fails.
#include "game/alliance/model/allianceMembers.h"
#include "game/alliance/model/allianceRecords.h"
#include "game/city/model/levelFigures.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/world/model/construction.h"
#include "game/world/model/exploration.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;

class PurchaseChecks : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The player's resource fields, in the order of the types: crystal, iron, wood, food, mithril.
        role.Gold = 100;
        role.Iron = 200;
        role.Wood = 300;
        role.Stone = 400;
        role.Food = 500;
    }
};

TEST_F(PurchaseChecks, AResourceIsHeldFromExactlyItsAmount) {
    using namespace resourceType;
    const std::vector<std::pair<int, std::int64_t>> held{
        {crystal, 100}, {iron, 200}, {wood, 300}, {food, 400}, {mithril, 500}};
    for (const auto& [type, amount] : held) {
        EXPECT_TRUE(logicMod::holds(type, amount)) << type;
        EXPECT_FALSE(logicMod::holds(type, amount + 1)) << type;
    }
}

TEST_F(PurchaseChecks, ACostIsHeldWhenEachOfItsResourcesIs) {
    const struct {
        ResVector cost;
        bool held;
    } cases[] = {
        {{100, 200, 300, 400, 500}, true},
        {{101, 200, 300, 400, 500}, false},
        {{100, 200, 300, 400, 501}, false},
        {{0, 0, 301, 0, 0}, false},
        {{0, 0, 0, 0, 0}, true},
    };
    for (const auto& [cost, held] : cases) {
        EXPECT_EQ(logicMod::holdsAll(cost), held) << cost[0] << " " << cost[4];
        EXPECT_EQ(exploration::canAfford(cost), held) << cost[0] << " " << cost[4];
    }
    // A level's need, as the building panels read it.
    for (const auto& [cost, held] : cases) {
        EXPECT_EQ(levelFigures::canAfford({.Need = cost}), held) << cost[0] << " " << cost[4];
    }
}

TEST_F(PurchaseChecks, APremiseIsMetByTheHighestBuildingOfItsType) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 6},
                             {"Position": 106, "BuildingType": 13, "Level": 2},
                             {"Position": 107, "BuildingType": 13, "Level": 4}])");
    EXPECT_TRUE(levelFigures::meetsPremise(1, 6));
    EXPECT_FALSE(levelFigures::meetsPremise(1, 7));
    EXPECT_TRUE(levelFigures::meetsPremise(13, 4));
    EXPECT_FALSE(levelFigures::meetsPremise(13, 5));
    EXPECT_FALSE(levelFigures::meetsPremise(9, 1));
    EXPECT_TRUE(levelFigures::meetsPremises({.Premise = {{1, 6}, {13, 4}}}));
    EXPECT_FALSE(levelFigures::meetsPremises({.Premise = {{1, 6}, {13, 5}}}));
}

TEST_F(PurchaseChecks, TheHeadquartersMovesForItsIngots) {
    TbAlliance.ReOffTime = 1;  // the second move costs 500
    role.GameGold = 500;
    EXPECT_TRUE(construction::canPayHeadquarters());
    role.GameGold = 499;
    EXPECT_FALSE(construction::canPayHeadquarters());
    TbAlliance.ReOffTime = 0;  // the first is free
    role.GameGold = 0;
    EXPECT_TRUE(construction::canPayHeadquarters());
}

TEST_F(PurchaseChecks, ACureIsCoveredByTheFoodHeld) {
    const logicMod::CureNeed need{.resources = {0, 0, 0, 250, 0}};
    EXPECT_TRUE(discipleMod::coversCureFood(need, 250));
    EXPECT_FALSE(discipleMod::coversCureFood(need, 249));
}

TEST_F(PurchaseChecks, RecommendingOneselfTakesTheHallsLevelAndIngots) {
    role.GameGold = 30;
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 6}])");
    auto needs = allianceMembers::selfRecommendNeeds();
    EXPECT_EQ(needs.neededLevel, 6);
    EXPECT_EQ(needs.cost, 30);
    EXPECT_TRUE(needs.hallMet());
    EXPECT_TRUE(needs.ingotsMet());

    role.GameGold = 29;
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 5}])");
    needs = allianceMembers::selfRecommendNeeds();
    EXPECT_FALSE(needs.hallMet());
    EXPECT_FALSE(needs.ingotsMet());
}

TEST_F(PurchaseChecks, ADeputysSeatIsFreeBelowSixDeputies) {
    Rows<AllianceMember> members;
    const auto add = [&](int rank) {
        members.push_back(std::make_shared<AllianceMember>(AllianceMember{.AuthLv = rank}));
    };
    add(allianceRank::leader);
    for (int i = 0; i < 5; ++i) add(allianceRank::deputy);
    add(allianceRank::member);
    EXPECT_TRUE(allianceMembers::hasFreeDeputySeat(members));
    add(allianceRank::deputy);
    EXPECT_FALSE(allianceMembers::hasFreeDeputySeat(members));
}

}  // namespace
