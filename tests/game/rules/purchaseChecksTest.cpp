// Each purchase's check of what the player holds against what it costs, at its boundary: exactly enough passes, one
// short fails.
#include <functional>

#include "game/activities/model/activityMod.h"
#include "game/alliance/model/allianceLookups.h"
#include "game/alliance/model/allianceMarket.h"
#include "game/alliance/model/allianceMembers.h"
#include "game/alliance/model/allianceShop.h"
#include "game/alliance/model/allianceTech.h"
#include "game/alliance/model/allnMysteryMod.h"
#include "game/city/model/levelFigures.h"
#include "game/dungeon/model/worldBossMod.h"
#include "game/inn/model/expressMod.h"
#include "game/pets/model/petMod.h"
#include "game/role/model/activateSkillMod.h"
#include "game/role/model/martialTracks.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/prices.h"
#include "game/rules/resourceOrder.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/gateMod.h"
#include "game/trials/model/lostSkillMod.h"
#include "game/world/model/construction.h"
#include "game/world/model/exploration.h"
#include "game/world/model/watchTowerMod.h"
#include "tests/support/modelTest.h"

namespace {

using namespace runtime::data;

// Gives every test a player with a different amount of each resource, so that a check reading the
// wrong field meets the wrong number and fails.
class PurchaseChecks : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The player's resource fields, in the order of the types: crystal, iron, wood, food, mithril.
        role.Gold = 100;
        role.Iron = 200;
        role.Wood = 300;
        // The field names do not match the types from here on: food is kept in Stone and mithril
        // in Food.
        role.Stone = 400;
        role.Food = 500;
    }
};

// Asking for the exact amount and for one more pins both the field behind each type and the
// comparison, which includes equality.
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
    // One resource that is one short is enough to refuse the whole cost, be it the first or the
    // last in the vector. A cost of zeros is held by anyone.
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
        // The exploration check must agree with the general one on the same costs, so both run
        // over one table.
        EXPECT_EQ(exploration::canAfford(cost), held) << cost[0] << " " << cost[4];
    }
    // A level's need, as the building panels read it.
    for (const auto& [cost, held] : cases) {
        EXPECT_EQ(levelFigures::canAfford({.Need = cost}), held) << cost[0] << " " << cost[4];
    }
}

// Every row names a purchase, the function that prices it, the amount expected and a way to set
// the balance it is paid from. The loop then tries that balance at the price and one below it.
TEST_F(PurchaseChecks, APriceIsPaidFromExactlyItsAmountOfItsCurrency) {
    using enum enums::goodsType;
    // A reference, because the setters below must write to the member record that the checks read,
    // not to a copy.
    auto& member = TbAllianceMember;
    const auto ingots = [this](std::int64_t n) { role.GameGold = n; };
    const auto notes = [&member](std::int64_t n) { member.Bill = n; };
    const auto contribution = [&member](std::int64_t n) { member.TotalDonate = n; };
    const auto essence = [this](std::int64_t n) { role.Essence = n; };
    // Food is held in Stone, so the food donation is paid from there.
    const auto food = [this](std::int64_t n) { role.Stone = n; };
    // Returns a setter that replaces the whole bag with one stack, so nothing from an earlier row
    // is left to pay with. The inner lambda copies type and id, since these parameters are gone by
    // the time it runs.
    const auto inBag = [](enums::goodsType type, int id) {
        return [=](std::int64_t n) { TbItem = {tbItem::create({.ItemType = type, .ItemId = id, .Count = n})}; };
    };
    // The figures all differ, so a price that reads the wrong key gives an amount its row does not
    // expect.
    table("ConfigEnvSet", R"({"CreateAllianceCost": 150, "RefreshChargeCarGold": 40, "AddTianDaoNeedGold": 20,
                              "WorldBossSkillAttackNeedGold": 25, "SpeedRebuildGate": 35, "RuinRebuildCity": 45})");
    table("TcLostSkill", R"([{"Id": 31, "UnlockCond": {"Num": 12}}])");
    table("TcPotencyLevel", R"([{"JobId": 2, "PotencyId": 7, "Lv": 3, "Cost": 900}])");
    table("TcItemSpiritBeastPiece", R"([{"ItemId": 5003, "NeedNum": 30}])");
    // The rack entry names only the item. Its two figures are not set here: 600 is the price in
    // notes, 12000 the contribution the player must have reached.
    const ShopItem racked{.RackId = "r1", .ItemType = SPEED_ITEM, .ItemId = 1};  // 行军加速: 12000 and 600
    MysteryChapterRow chapter;
    chapter.DonateLimit = 800;
    ActiveSkillRow skill;
    skill.UnlockCondition.Donate = 300;
    skill.Extra.CostBill = 50;
    // Of the two unlock entries only the first is a price: 250 ingots are asked, and the 8 plays
    // no part in it.
    CityGateRow beast{.UnLock = {{1, 250}, {2, 8}}};
    // The sale figure is the one charged, so the expected amount is 500 and not 800.
    const ProductRow product = fromJson<ProductRow>(R"({"ItemId": 3, "Price": 800, "Sale": 500})");

    const struct {
        const char* purchase;
        // Prices are functions, so they are worked out inside the loop, after the tables above
        // have been set.
        std::function<Price()> price;
        std::int64_t amount;
        std::function<void(std::int64_t)> hold;
    } cases[] = {
        {"a product of the time-limited shop", [&] { return activityMod::salePrice(product); }, 500, ingots},
        {"a black-market entry", [] { return allianceMarket::price({.NeedBill = 120}); }, 120, notes},
        {"a shop item's notes", [&] { return allianceShop::price(racked); }, 600, notes},
        {"a shop item's contribution", [&] { return allianceShop::condition(racked); }, 12000, contribution},
        {"an alliance's flag", [] { return allianceMod::flagPrice(14); }, 2000, ingots},
        {"founding an alliance", [] { return allianceMod::creationPrice(); }, 150, ingots},
        {"a mystery chapter's chest", [&] { return allnMysteryMod::chestCondition(chapter); }, 800, contribution},
        {"a skill's donation", [&] { return *activateSkillMod::donationNeed(skill); }, 300, contribution},
        {"a skill's use", [&] { return *activateSkillMod::useCost(skill); }, 50, notes},
        {"a second food donation", [] { return allianceTech::resourcePrice(resourceType::food, 1); }, 20000, food},
        {"a skill strike on the world boss", [] { return worldBossMod::skillStrikePrice(); }, 25, ingots},
        {"a paid cart upgrade", [] { return expressMod::upgradePrice(); }, 40, ingots},
        {"the TianDao training", [] { return martialTracks::trainingPrice(); }, 20, ingots},
        {"a beast's unlock", [&] { return gateMod::unlockPrice(beast); }, 250, ingots},
        {"a gate's repair of 7 points", [&] { return gateMod::repairPrice(beast, 7); }, 7, inBag(SPECIAL_ITEM, 4)},
        {"the gate's quick repair", [] { return gateMod::speedRepairPrice(); }, 35, ingots},
        {"rebuilding in place", [] { return gateMod::rebuildInPlacePrice(); }, 45, ingots},
        {"a tower's repair of 9 points", [] { return watchTowerMod::repairPrice(9); }, 9, inBag(SPECIAL_ITEM, 4)},
        {"composing a lost skill", [] { return lostSkillMod::composePrice(31); }, 12, inBag(PIECES, 31)},
        {"a potency's level", [] { return *lostSkillMod::potencyPrice(2, 7, 3); }, 900, essence},
        {"summoning a pet", [] { return petMod::composePrice(5003); }, 30, inBag(PET_PIECES, 5003)},
    };
    for (const auto& [purchase, price, amount, hold] : cases) {
        const auto asked = price();
        // The balance below is derived from the asked amount, so a wrong price would still pass
        // its own boundary. This comparison is what catches it.
        EXPECT_EQ(asked.amount, amount) << purchase;
        hold(asked.amount);
        EXPECT_TRUE(logicMod::canPay(asked)) << purchase;
        // One short must fail: the quick repair asks 35 ingots, which 35 pay and 34 do not.
        hold(asked.amount - 1);
        EXPECT_FALSE(logicMod::canPay(asked)) << purchase;
    }
    // A cart's change takes one flag of its level, whichever item that is.
    const auto flag = expressMod::flagPrice(4);
    EXPECT_EQ(flag.currency, CHARGE_FLAG);
    // The id comes from the price itself, so the test holds whichever item serves as the flag of
    // level 4.
    inBag(CHARGE_FLAG, flag.id)(1);
    EXPECT_TRUE(logicMod::canPay(flag));
    // A stack with a count of zero is still a row in the bag, but it must not count as a flag
    // held.
    inBag(CHARGE_FLAG, flag.id)(0);
    EXPECT_FALSE(logicMod::canPay(flag));
}

// A price in resource type ingots is paid from GameGold, not from Gold, which holds the crystal.
// The mithril lines use the 500 that SetUp put in Food.
TEST_F(PurchaseChecks, TheIngotsAreTheSixthResource) {
    role.GameGold = 70;
    EXPECT_TRUE(logicMod::canPay(Price::resource(resourceType::ingots, 70)));
    EXPECT_FALSE(logicMod::canPay(Price::resource(resourceType::ingots, 71)));
    EXPECT_TRUE(logicMod::canPay(Price::resource(resourceType::mithril, 500)));
    EXPECT_FALSE(logicMod::canPay(Price::resource(resourceType::mithril, 501)));
}

// Type 13 stands twice, at levels 2 and 4, and the 4 decides: a premise of 4 is met and one of 5
// is not.
TEST_F(PurchaseChecks, APremiseIsMetByTheHighestBuildingOfItsType) {
    load(TbHomeBuilding, R"([{"Position": 105, "BuildingType": 1, "Level": 6},
                             {"Position": 106, "BuildingType": 13, "Level": 2},
                             {"Position": 107, "BuildingType": 13, "Level": 4}])");
    EXPECT_TRUE(levelFigures::meetsPremise(1, 6));
    EXPECT_FALSE(levelFigures::meetsPremise(1, 7));
    EXPECT_TRUE(levelFigures::meetsPremise(13, 4));
    EXPECT_FALSE(levelFigures::meetsPremise(13, 5));
    // No building of type 9 stands, so even level 1 is not reached.
    EXPECT_FALSE(levelFigures::meetsPremise(9, 1));
    EXPECT_TRUE(levelFigures::meetsPremises({.Premise = {{1, 6}, {13, 4}}}));
    // The pairs are type and level, and all must be met: the hall's 6 does not make up for 5 asked
    // of type 13.
    EXPECT_FALSE(levelFigures::meetsPremises({.Premise = {{1, 6}, {13, 5}}}));
}

// The price depends on how many moves were made before, which ReOffTime counts. A free move must
// pass with no ingots at all.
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

// The fourth place of the need is food. The amount held is passed in and not read from the role:
// SetUp gives 400 food, which would cover the 250 in both calls.
TEST_F(PurchaseChecks, ACureIsCoveredByTheFoodHeld) {
    const logicMod::CureNeed need{.resources = {0, 0, 0, 250, 0}};
    EXPECT_TRUE(discipleMod::coversCureFood(need, 250));
    EXPECT_FALSE(discipleMod::coversCureFood(need, 249));
}

// The level of 6 and the cost of 30 come with the needs and are not set by this test. The hall is
// the building of type 1.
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
    // The needs are asked for again after both figures drop by one, so the answers rest on the new
    // state whether or not the record keeps a snapshot.
    needs = allianceMembers::selfRecommendNeeds();
    EXPECT_FALSE(needs.hallMet());
    EXPECT_FALSE(needs.ingotsMet());
}

// Only deputies take a seat. The list first holds seven people, but the leader and the plain
// member do not count, so five of six seats are taken; the next deputy fills the last.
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
