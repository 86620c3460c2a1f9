#include "game/common/map/mapElementMod.h"
#include "game/common/map/mapLineMod.h"
#include "game/rules/marchRecords.h"
#include "game/world/screens/map/roadLayer.h"
#include "tests/game/world/worldTest.h"

namespace {

using namespace mapLineMod;
using namespace runtime::data;
using enum enums::fightStatus;

/// Roads over a map of elements that stands off the stage: what an element shows is read from its own flags.
class MarchArrivals : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        initLineMod([](int x, int y) { return Point{(x - 200) * 10.0, (y - 200) * 10.0}; });
        mapElementMod::initAllCacheElement([](int, int) {});
        joinAlliance();
    }

    void TearDown() override {
        cleanAllMarchRoad();
        mapElementMod::cleanAllCacheElement();
        WorldTest::TearDown();
    }

    static bool shows(const Object& object, std::string_view start) {
        if (!object->isVisible || object->alpha <= 0) return false;
        if (const auto image = object.as<display::ImageObject>(); image && image->frame().name.starts_with(start))
            return true;
        if (const auto group = object.as<display::GroupObject>()) {
            return std::ranges::any_of(group->children(), [start](const Object& child) { return shows(child, start); });
        }
        return false;
    }

    static void pass(int seconds) {
        for (int second = 0; second < seconds; ++second) {
            passSeconds(1);
            for (int frame = 0; frame < 60; ++frame) engine::step(1000ms / 60.0);
        }
    }

    /// Another player's march to (205, 210), in sight of the city at (200, 200), ten seconds long.
    static MarchRoad gatherers(const char* id, enums::fightStatus status, const char* alliance, int startedAgo = 0) {
        return {.Id = id,
                .SX = 210,
                .SY = 210,
                .EX = 205,
                .EY = 210,
                .ST = in(-startedAgo),
                .ET = in(10 - startedAgo),
                .Status = status,
                .TT = enums::atkTargetType::RESOURCE,
                .AllnId = alliance};
    }
};

// Others' gatherers that reach a mine raise the alliance's flag there when they are allies, the enemy's otherwise.
TEST_F(MarchArrivals, OthersGatherersArrivingFlagTheMineBySide) {
    const std::pair<const char*, const char*> sides[] = {{"ours", "alliance_occupy"}, {"theirs", "enemy_occupy"}};
    for (const auto& [alliance, flag] : sides) {
        SCOPED_TRACE(alliance);
        mapDataMod::removeXYInBackupCoordinate(205, 210);
        report(R"({"ResourceData": [{"Id": "mine", "X": 205, "Y": 210, "ResType": 3, "Lv": 1}]})");
        const auto mine = mapElementMod::getServerPosElement(205, 210);
        ASSERT_TRUE(mine);
        ASSERT_FALSE(shows(mine, "alliance_occupy") || shows(mine, "enemy_occupy"));
        mapDataMod::addNewDataInOtherRoad(gatherers("g", MARCH, alliance));
        pass(11);
        EXPECT_TRUE(shows(mine, flag));
        EXPECT_FALSE(findRoad("g"));
        EXPECT_TRUE(mapDataMod::getMarchRoadDataList().empty());
        mine->setNouse();
    }
}

// Gatherers reported on their way home within a second of leaving take their flag off the mine; later news does not.
TEST_F(MarchArrivals, GatherersJustLeavingFreeTheMine) {
    report(R"({"ResourceData": [{"Id": "mine", "X": 205, "Y": 210, "ResType": 3, "Lv": 1, "Status": 2}]})");
    const auto mine = mapElementMod::getServerPosElement(205, 210);
    ASSERT_TRUE(shows(mine, "enemy_occupy"));
    createOthersMarchRoad(gatherers("late", RETURN, "theirs", 2));
    EXPECT_TRUE(shows(mine, "enemy_occupy"));
    createOthersMarchRoad(gatherers("soon", RETURN, "theirs"));
    EXPECT_FALSE(shows(mine, "enemy_occupy"));
}

// Only an own march that is moving has a road.
TEST_F(MarchArrivals, StandingMarchesHaveNoRoad) {
    for (const auto status : {DONE, STAND_BY, DEFEND, COLLECT, DOING_DEFEND_FRIEND, VISITING, MARCH, RETURN}) {
        TbFightRecord = {makeRow<FightRecord>(
            {.Id = "own", .Status = status, .TargetX = 205, .TargetY = 210, .StartTime = in(0), .EndTime = in(10)})};
        updateRoad();
        EXPECT_EQ(static_cast<bool>(findRoad("own")), status == MARCH || status == RETURN) << static_cast<int>(status);
    }
}

// An attack that reaches a monster starts the battle there and hides its army; a march to a monster that is no attack
// hides the army without a battle.
TEST_F(MarchArrivals, AnAttackArrivingStartsTheBattleAtTheMonster) {
    for (const int isDefend : {0, 1}) {
        SCOPED_TRACE(isDefend);
        mapDataMod::removeXYInBackupCoordinate(205, 210);
        report(R"({"MonsterData": [{"Id": "m", "X": 205, "Y": 210, "Type": 1, "Level": 1}]})");
        const auto monster = mapElementMod::getServerPosElement(205, 210);
        ASSERT_TRUE(monster);
        ASSERT_FALSE(shows(monster, "fight"));
        TbFightRecord = {makeRow<FightRecord>({.Id = "own",
                                               .Status = MARCH,
                                               .TargetX = 205,
                                               .TargetY = 210,
                                               .TargetType = enums::atkTargetType::MONSTER,
                                               .IsDefend = isDefend,
                                               .StartTime = in(0),
                                               .EndTime = in(5)})};
        updateRoad();
        const auto road = findRoad("own");
        ASSERT_TRUE(road);
        pass(6);
        EXPECT_FALSE(road->marker->isVisible);
        EXPECT_EQ(shows(monster, "fight"), isDefend == 0);
        mapElementMod::setMonsterInBattle(205, 210, false);
        monster->setNouse();
    }
}

}  // namespace
