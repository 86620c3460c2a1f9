/*
 * Checks the rules that read and change guards, the cure, studies, building queues and the city
 * gate, mostly by filling the runtime tables by hand and asking the modules for a result. The
 * strength tests share one fixture, whose round numbers let each stack's value be worked out by
 * hand. Times are given as seconds from the test clock's now, and rows made with makeRow can be
 * held by the test while a table uses them.
 */
#include <fmt/format.h>

#include "game/dungeon/model/dungeonMod.h"
#include "game/role/model/buffMod.h"
#include "game/rules/buildingRecords.h"
#include "game/rules/roleBuffRtUtils.h"
#include "game/rules/runtimeLookups.h"
#include "game/services/model/discipleMod.h"
#include "game/services/model/discipleStrength.h"
#include "game/services/model/gateMod.h"
#include "game/services/model/speedMod.h"
#include "game/services/model/techMod.h"
#include "tests/support/modelTest.h"

using namespace runtime::data;
using Services = ModelTest;

// A tier 1 guard is worth twice its FightPower, as the fixture below shows. At that rate ten of
// these would make 17 × 2 × 10 = 340; tier 2 brings them down to 300.
TEST_F(Services, EachTierAboveTheFirstDiscountsTheBattleValue) {
    table("TcDisciple", R"([{"DiscipleType": 5, "Job": 1, "AbilityLevel": 2, "FightPower": 17}])");
    EXPECT_NEAR(discipleMod::getOneDiscipleValue(5, 10), 300, 1e-9);
}

// Sets up eight guard types whose stacks differ in value, size and tier, with one type held at
// zero. A test may change the leadership afterwards, since the values are worked out when asked
// for.
class Strength : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Per guard without bonuses: 20, 40, 40, 60 (34 at tier 2), and 2 for types 5 to 8.
        table("TcDisciple", R"([
            {"DiscipleType": 1, "Job": 1, "AbilityLevel": 1, "FightPower": 10},
            {"DiscipleType": 2, "Job": 2, "AbilityLevel": 1, "FightPower": 20},
            {"DiscipleType": 3, "Job": 3, "AbilityLevel": 1, "FightPower": 20},
            {"DiscipleType": 4, "Job": 4, "AbilityLevel": 2, "FightPower": 34},
            {"DiscipleType": 5, "Job": 1, "AbilityLevel": 1, "FightPower": 1},
            {"DiscipleType": 6, "Job": 1, "AbilityLevel": 1, "FightPower": 1},
            {"DiscipleType": 7, "Job": 1, "AbilityLevel": 1, "FightPower": 1},
            {"DiscipleType": 8, "Job": 1, "AbilityLevel": 1, "FightPower": 1}])");
        // Emptied so that no row of these tables can add to the values per guard given above.
        for (const char* path : {"TcWudaoUpgrade", "TcBadaoUpgrade", "TcTianDaoUpgrade"}) table(path, "[]");
        leadership(50);
        role.RoleLevel = 1;
        // Type 1 holds more than the leadership of 50, so its stack is capped; the other stacks
        // fit whole. Type 5 has a row but no guards, which tells "none held" apart from "no row".
        load(TbDisciple, R"([{"DiscipleType": 1, "Count": 100}, {"DiscipleType": 2, "Count": 30},
                             {"DiscipleType": 3, "Count": 30}, {"DiscipleType": 4, "Count": 10},
                             {"DiscipleType": 5, "Count": 0}, {"DiscipleType": 6, "Count": 1},
                             {"DiscipleType": 7, "Count": 2}, {"DiscipleType": 8, "Count": 3}])");
    }

    // Dungeon data is saved through dungeonMod and not by the fixture's tables, so it is cleared
    // here to keep one test's troops out of the next.
    void TearDown() override {
        dungeonMod::cleanDungeonRuntime();
        ModelTest::TearDown();
    }

    // Replaces the whole table with a single row for level 1, so role.RoleLevel has to be 1 for
    // the amount to apply. The doubled braces are how fmt writes literal ones.
    static void leadership(int amount) {
        table("TcRoleUpgrade", fmt::format(R"([{{"Level": 1, "Leadership": {}}}])", amount));
    }

    // Keeps the order of the ranking and drops everything but the types, so a test can compare the
    // order alone.
    static std::vector<int> typesByValue(bool inDungeon = false) {
        std::vector<int> types;
        for (const auto& guards : discipleMod::getDiscipleListByBattleValue(inDungeon)) {
            types.push_back(guards->DiscipleType);
        }
        return types;
    }
};

// Stack values are guards times value per guard: 50 × 20 = 1000 for type 1 and 10 × 60 = 600 for
// type 4. Types 2 and 3 tie at 30 × 40 = 1200, and types 8, 7 and 6 follow with 6, 4 and 2.
TEST_F(Strength, AStackIsWorthAsManyGuardsAsTheLeadershipLets) {
    EXPECT_NEAR(discipleMod::getDiscipleBattleValue(1), 1000, 1e-9);  // 50 of 100
    EXPECT_NEAR(discipleMod::getDiscipleBattleValue(4), 600, 1e-9);
    EXPECT_EQ(discipleMod::getDiscipleBattleValue(5), 0);
    EXPECT_EQ(discipleMod::getDiscipleBattleValue(9), 0);  // none held
    // Of equal values the higher type comes first; a type without guards takes part.
    EXPECT_EQ(typesByValue(), (std::vector{3, 2, 1, 4, 8, 7, 6, 5}));
}

// Each entry holds type, guards sent and place, with places running from 1 in order of value.
TEST_F(Strength, TheStrongestLineUpTakesTheSixBestStacksThatHaveGuards) {
    EXPECT_EQ(discipleMod::getMaxPowerFormation(),
              (Formation{{3, 30, 1}, {2, 30, 2}, {1, 50, 3}, {4, 10, 4}, {8, 3, 5}, {7, 2, 6}}));
    // With no leadership all values are 0 and the order falls back to the higher type. Type 5 is
    // still passed over because it holds no guards, while the others go in with 0; the sixth place
    // is then taken by type 2.
    leadership(0);
    EXPECT_EQ(typesByValue(), (std::vector{8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(discipleMod::getMaxPowerFormation(),
              (Formation{{8, 0, 1}, {7, 0, 2}, {6, 0, 3}, {4, 0, 4}, {3, 0, 5}, {2, 0, 6}}));
}

TEST_F(Strength, ADungeonsTroopsHaveNoBonusesAndItsOwnLeadership) {
    constexpr int attackOfAllClasses = 47;
    runtime::tBuffCache[buffMod::getRoleBuffCfg(attackOfAllClasses)->EffectProp].AddValue = {.fixed = 50,
                                                                                             .percent = 50};
    // Ten guards of type 1 are worth 10 × 20 = 200 without the bonus and 250 with it. For a
    // dungeon they count 10 × 10 = 100, whatever the bonus.
    EXPECT_NEAR(discipleMod::getOneDiscipleValue(1, 10), 250, 1e-9);
    EXPECT_NEAR(discipleMod::getOneDiscipleValue(1, 10, true), 100, 1e-9);
    // Two limits apply here. A stack's value takes the lord's 50, giving 50 × 10 = 500 for type 1
    // and 30 × 20 = 600 for type 2, whereas the line-up sends at most the dungeon's 20 of each.
    // Type 3 is held at home but not in the dungeon, so it counts 0; type 6 is ranked but not
    // sent.
    dungeonMod::saveSelfDungeonData({.Leadership = 20, .DiscipleData = {{{1, 100}, {2, 30}, {6, 0}}}});
    EXPECT_NEAR(discipleMod::getDiscipleBattleValue(1, true), 500, 1e-9);  // capped by the lord's 50
    EXPECT_EQ(discipleMod::getDiscipleBattleValue(3, true), 0);
    EXPECT_EQ(typesByValue(true), (std::vector{2, 1, 6}));
    EXPECT_EQ(discipleMod::getMaxPowerFormation(true), (Formation{{2, 20, 1}, {1, 20, 2}}));
}

// Each type is held at zero or above before adding, so -4 takes nothing from 30 + 7 = 37. With the
// cure running, type 1 leaves 30 - 10 = 20 and type 3 again counts 0, which makes 27. The total
// goes on including those being cured.
TEST_F(Services, WoundedOutsideTheCureLeaveOutThoseInIt) {
    load(TbDisciple, R"([{"DiscipleType": 1, "RepairCount": 30}, {"DiscipleType": 2, "RepairCount": 7},
                         {"DiscipleType": 3, "RepairCount": -4}])");
    EXPECT_EQ(discipleMod::getRepairCountExceptQueue(), 37);
    TbDiscipleCureQueue = {.CureTypeList = {1, 3}, .CureNumList = {10, 5}, .EndTime = in(60)};
    EXPECT_EQ(discipleMod::getRepairCountExceptQueue(), 27);
    EXPECT_EQ(discipleMod::getTotalDiscipleRepairCout(), 37);
}

TEST_F(Services, ANodeIsLockedByTheHallOrByItsParents) {
    using enum techMod::NodeState;
    // The inner lists are one technique each, with one entry per level. A PreTechList pair names
    // the parents first and their needed levels second: technique 2 needs hall 3 and parent level
    // 1 for its first level, hall 5 and parent level 2 for its second.
    table("TcTechLevel", R"([[{}, {}, {}],
        [{"UnlockCondition": {"TechLevel": 3, "PreTechList": [[[1], [1]]]}},
         {"UnlockCondition": {"TechLevel": 5, "PreTechList": [[[1], [2]]]}}]])");
    const struct {
        int hall, parent, own;
        // At own level 0 a missing parent also gives buildingLock, even with hall 3 reached; at
        // own level 1 it gives preTechLock. A node at its last level is unlocked whatever the hall
        // and parent.
        techMod::NodeState state;
    } cases[] = {{2, 1, 0, buildingLock}, {3, 0, 0, buildingLock}, {3, 1, 0, unlock}, {4, 1, 1, buildingLock},
                 {5, 1, 1, preTechLock},  {5, 2, 1, unlock},       {1, 0, 2, unlock}};
    for (const auto& [hall, parent, own, state] : cases) {
        TbHomeBuilding = {makeRow(Building{.Position = 107, .BuildingType = 2, .Level = hall})};
        TbTechLevel = {makeRow(Tech{.TechId = 1, .TechLevel = parent}), makeRow(Tech{.TechId = 2, .TechLevel = own})};
        EXPECT_EQ(techMod::getNodeState(2), state) << hall << " " << parent << " " << own;
    }
}

// A value of -1 marks a pause: the study stays in the list but is left out of the number.
// Technique 2 comes first although its row stands after that of 4, so the list does not follow the
// loaded rows.
TEST_F(Services, APausedStudyIsListedInTableOrderButTakesNoPlace) {
    load(TbTechLevel, R"([{"TechId": 4, "IsDoingUpgrade": 1}, {"TechId": 2, "IsDoingUpgrade": -1}, {"TechId": 1}])");
    const auto queue = techMod::getUpgradeTechList();
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.front()->TechId, 2);
    EXPECT_EQ(techMod::getUpgradeTechNum(), 1);
}

// Even a paused upgrade hides the running study of the same building; the study shows once the
// upgrade flag is 0.
TEST_F(Services, ABuildingsUpgradeComesBeforeItsService) {
    using enum speedMod::Kind;
    load(TbHomeBuilding, R"([{"Position": 107, "BuildingType": 2, "Level": 3, "IsDoingUpgrade": -1}])");
    TbTechLevel = {makeRow(Tech{.TechId = 1, .IsDoingUpgrade = 1, .UpgradeEndTime = in(50)})};
    EXPECT_EQ(speedMod::checkBuildingStatusTime(107).kind, upgrade);
    TbHomeBuilding.front()->IsDoingUpgrade = 0;
    EXPECT_EQ(speedMod::checkBuildingStatusTime(107).kind, research);
    EXPECT_EQ(speedMod::checkBuildingStatusTime(400).kind, noBuilding);
}

// All rows have the same building type and a batch waiting, so the position alone decides the
// answer.
TEST_F(Services, OnlyTheFiveRecruitHallsAnswerWithTheirBatch) {
    using enum speedMod::Kind;
    const struct {
        int position;
        speedMod::Kind kind;
    } cases[] = {{112, idle}, {113, recruit}, {115, recruit}, {117, recruit}, {118, idle}};
    for (const auto& [position, kind] : cases) {
        TbHomeBuilding = {makeRow(Building{.Position = position, .BuildingType = 3, .Level = 1})};
        TbDiscipleProduceQueue.clear();
        TbDiscipleProduceQueue[position] = {
            makeRow(RecruitBatch{.DiscipleType = 1, .ProduceNum = 1, .EndTime = in(60)})};
        EXPECT_EQ(speedMod::checkBuildingStatusTime(position).kind, kind) << position;
    }
}

// Both buildings are of type 15, yet the cure is reported at position 103 alone.
TEST_F(Services, OnlyTheHospitalAnswersWithTheCure) {
    using enum speedMod::Kind;
    TbDiscipleCureQueue = {.EndTime = in(60)};
    for (const auto& [position, kind] : {std::pair{103, cure}, std::pair{104, idle}}) {
        TbHomeBuilding = {makeRow(Building{.Position = position, .BuildingType = 15, .Level = 1})};
        EXPECT_EQ(speedMod::checkBuildingStatusTime(position).kind, kind) << position;
    }
    TbHomeBuilding = {makeRow(Building{.Position = 103, .BuildingType = 15, .Level = 1})};
    TbDiscipleCureQueue = {};
    EXPECT_EQ(speedMod::checkBuildingStatusTime(103).kind, idle);
}

TEST_F(Services, GeneralSpeedItemsFitEveryQueueButMarches) {
    // Item 1 serves marches alone, and item 4 is left out of the list because none is held. Its
    // saving can still be asked for: 2 × 3600 = 7200 s. Item 999 counts 300 s apiece, so two save
    // 600.
    load(TbItem, R"([{"ItemType": 9, "ItemId": 11, "Count": 1}, {"ItemType": 9, "ItemId": 3, "Count": 1},
                     {"ItemType": 9, "ItemId": 1, "Count": 1}, {"ItemType": 9, "ItemId": 4, "Count": 0}])");
    const auto idsFor = [](speedMod::Kind kind) {
        std::vector<int> ids;
        for (const auto& entry : speedMod::filtrateSpeedItems(kind)) ids.push_back(entry->ItemId);
        return ids;
    };
    EXPECT_EQ(idsFor(speedMod::Kind::research), (std::vector{3, 11}));
    EXPECT_EQ(idsFor(speedMod::Kind::march), std::vector{1});
    EXPECT_EQ(speedMod::secondsSaved(4, 2), 7200);
    EXPECT_EQ(speedMod::secondsSaved(999, 2), 600);
}

TEST_F(Services, OnlyAPositivePauseResumesAndShiftsTheQueues) {
    // The tables share these rows, so the changes can be read through the handles kept here.
    const auto hall = makeRow(Building{.Position = 105, .UpgradeEndTime = in(10), .IsDoingUpgrade = -1});
    const auto first = makeRow(RecruitBatch{.EndTime = in(20)});
    const auto second = makeRow(RecruitBatch{.EndTime = in(30)});
    const auto study = makeRow(Tech{.TechId = 1, .IsDoingUpgrade = -1, .UpgradeEndTime = in(40)});
    TbHomeBuilding = {hall};
    TbDiscipleProduceQueue[117] = {second, first};
    TbTechLevel = {study};
    TbDiscipleCureQueue.EndTime = in(50);

    gateMod::recoverQueueEndTime(0);
    EXPECT_EQ(hall->IsDoingUpgrade, -1);
    // Of the recruit batches just the one ending first moves, 20 + 600 = 620, though it stands
    // second in the list; the other stays at 30.
    gateMod::recoverQueueEndTime(600);
    EXPECT_EQ(hall->IsDoingUpgrade, 1);
    EXPECT_EQ(study->IsDoingUpgrade, 1);
    EXPECT_EQ((std::vector{hall->UpgradeEndTime, first->EndTime, second->EndTime, study->UpgradeEndTime,
                           TbDiscipleCureQueue.EndTime}),
              (std::vector{in(610), in(620), in(30), in(640), in(650)}));
}

TEST_F(Services, TheFirstBeastThatHasJustFallenGrantsTheProtection) {
    const auto protectionAfter = [](int lionBefore) {
        TbRoleBuff.clear();
        // The state before has to be in place first, because a fall is seen by comparing it with
        // the update. The first entry also drops to 0, but its time of 5 s is not used; the
        // protection takes the time of the second entry, or of the third if the second was already
        // down.
        TbCityGate.GateList = {{3}, {lionBefore}, {1}};
        gateMod::updateTbCityGate({.GateList = {{0, in(5)}, {0, in(100)}, {0, in(200)}}});
        return rtUtils::roleBuff::getBuffIofo(rtUtils::roleBuff::warProtect);
    };
    EXPECT_EQ(protectionAfter(1), in(100));
    EXPECT_EQ(protectionAfter(0), in(200));
}

TEST_F(Services, ExileTakesTheGuardsOnlyWhenTheWoundedAreNamed) {
    load(TbDisciple, R"([{"DiscipleType": 1, "Count": 9, "RepairCount": 2, "Total": 9}])");
    TbDiscipleProduceQueue[114] = {makeRow(RecruitBatch{})};
    // Without a list of wounded the recruit queues are emptied and the nine guards stay. With one,
    // the guards go and the wounded are replaced, not added to: the total is 4, not 2 + 4 = 6.
    gateMod::banishSoldierFunc({});
    EXPECT_EQ(discipleMod::getTrainDiscipleNum(114), 0);
    EXPECT_EQ(discipleMod::getFreeDiscipleNum(), 9);

    gateMod::banishSoldierFunc(TroopMap{{2, 4}});
    EXPECT_EQ(discipleMod::getFreeDiscipleNum(), 0);
    EXPECT_EQ(discipleMod::getTotalDiscipleRepairCout(), 4);
}
