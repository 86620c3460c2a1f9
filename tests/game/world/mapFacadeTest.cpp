/*
 * Checks that changes sent through worldMapLogicMod reach the world map only while it is on
 * screen. The fixture puts its own lambdas into the hooks of worldMapView, so each call that gets
 * through leaves a line in a log instead of drawing. A test flips isShown, calls the logic
 * functions and compares the log, the recorded marks or the answers of mapDataMod::judgeHorizon.
 * The hooks are shared by the whole program and point into the fixture, so they have to be wired
 * anew before it goes away.
 */
#include <fmt/format.h>

#include "game/world/model/worldMapLogicMod.h"
#include "game/world/model/worldMapView.h"
#include "tests/game/world/worldTest.h"

namespace {

using worldMapLogicMod::Occupier;

/// The map on screen replaced by a log of what reached it.
class MapFacade : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The hook reads the member at each call, so a test can show the map halfway through.
        worldMapView::isShown = [this] { return isShown; };
        // None of the changes below should move the view: ElementsAre accepts no extra entry, so a
        // stray "goto" line fails the test.
        worldMapView::gotoPos = [this](int x, int y, bool) { note("goto", x, y); };
        worldMapView::updateRoads = [this] { note("roads", 0, 0); };
        worldMapView::removeElement = [this](int x, int y) { note("remove", x, y); };
        worldMapView::setWatchTowerStatus = [this](int x, int y, int) { note("tower", x, y); };
        worldMapView::setOnFire = [this](int x, int y, bool) { note("fire", x, y); };
        worldMapView::setOnSmoke = [this](int x, int y) { note("smoke", x, y); };
        worldMapView::setShield = [this](int x, int y, bool) { note("shield", x, y); };
        worldMapView::setPlayerInBattle = [this](int x, int y, bool) { note("cityBattle", x, y); };
        worldMapView::setMonsterInBattle = [this](int x, int y, bool) { note("monsterBattle", x, y); };
        worldMapView::setLifePercent = [this](int x, int y, double) { note("life", x, y); };
        worldMapView::setOccupier = [this](int x, int y, Occupier occupier) {
            note("occupy", x, y);
            // The log line holds only the place, so the mark that arrived is kept apart, in order
            // of arrival.
            occupiers.push_back(occupier);
        };
    }

    void TearDown() override {
        // The lambdas captured this fixture's address; left in place, they would be called on a
        // destroyed object by whatever uses the map next.
        hookWiring::wireAll();
        WorldTest::TearDown();
    }

    void note(const char* what, int x, int y) { log.push_back(fmt::format("{} {},{}", what, x, y)); }

    // The order of the calls is the order of the expected log, so a new call here needs its entry
    // at the same place there.
    static void changeEverything() {
        worldMapLogicMod::updateMapElement();
        worldMapLogicMod::removePoint(201, 202);
        worldMapLogicMod::setWatchTowerBuildingStatus(201, 202, 1);
        worldMapLogicMod::setPosOnFire(201, 202, true);
        worldMapLogicMod::setPosOnSmoke(201, 202);
        worldMapLogicMod::setPlayerShield(201, 202, true);
        worldMapLogicMod::setPlayerBattle(201, 202, true);
        worldMapLogicMod::setMonsterBattle(201, 202, true);
        worldMapLogicMod::setElementLifePercent(201, 202, 0.5);
        worldMapLogicMod::setResPosOccupy(201, 202, Occupier::self);
    }

    bool isShown = false;
    std::vector<std::string> log;
    std::vector<Occupier> occupiers;
};

// Elsewhere than on the world map, a change of what the map shows reaches nothing.
TEST_F(MapFacade, MapChangesReachTheMapOnlyWhileItIsShown) {
    changeEverything();
    EXPECT_THAT(log, testing::IsEmpty());

    isShown = true;
    changeEverything();
    EXPECT_THAT(log, testing::ElementsAre("roads 0,0", "remove 201,202", "tower 201,202", "fire 201,202",
                                          "smoke 201,202", "shield 201,202", "cityBattle 201,202",
                                          "monsterBattle 201,202", "life 201,202", "occupy 201,202"));
}

// A mine in sight takes the asked mark; one in the fog is marked empty whatever was asked.
TEST_F(MapFacade, AMineInTheFogIsMarkedEmpty) {
    isShown = true;
    for (const auto asked : {Occupier::self, Occupier::other, Occupier::alliance, Occupier::nobody}) {
        // The first square lies near the city and the second far out in the fog, so the marks
        // arrive in pairs: the asked one, then hidden.
        worldMapLogicMod::setResPosOccupy(205, 205, asked);
        worldMapLogicMod::setResPosOccupy(300, 300, asked);
    }
    EXPECT_THAT(occupiers,
                testing::ElementsAre(Occupier::self, Occupier::hidden, Occupier::other, Occupier::hidden,
                                     Occupier::alliance, Occupier::hidden, Occupier::nobody, Occupier::hidden));
}

// Without the live flag a square is only filed; with it, and no world map on screen, nothing changes at all.
TEST_F(MapFacade, ALiveSquareElsewhereChangesNothing) {
    worldMapLogicMod::openHorizon(300, 300, 2, true);
    EXPECT_FALSE(mapDataMod::judgeHorizon(300, 300));
    worldMapLogicMod::openHorizon(300, 300, 2);
    // Radius 2 around (300, 300) covers 298 to 302 on both axes, edges included: the corner (302,
    // 302) is seen, 303 is not.
    EXPECT_TRUE(mapDataMod::judgeHorizon(302, 302));
    EXPECT_FALSE(mapDataMod::judgeHorizon(303, 302));
    // The live flag holds back closing as it does opening: the square filed above stays open until
    // the call without the flag.
    worldMapLogicMod::closeHorizon(300, 300, 2, true);
    EXPECT_TRUE(mapDataMod::judgeHorizon(300, 300));
    worldMapLogicMod::closeHorizon(300, 300, 2);
    EXPECT_FALSE(mapDataMod::judgeHorizon(300, 300));
}

}  // namespace
