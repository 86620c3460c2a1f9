/*
 * Checks what stands over a city building: upgrade and production bars, the free and help badges,
 * the harvest badge and the hospital's sprite. A test writes rows into the runtime tables, creates
 * a building under the shared map group, hands it the row or job, and then searches the display
 * objects below the map. Times have to be in the row before the building is told of it, because
 * the bars and badges are judged from what is left at that moment. The searches cover the whole
 * map, so a loop over several cases swaps in a new group after each one.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/city/model/buildingJobs.h"
#include "game/city/screens/buildingUtil.h"
#include "game/rules/allianceRecords.h"
#include "game/rules/discipleRecords.h"
#include "game/rules/techRecords.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/progressBars.h"

namespace {

using namespace runtime::data;

class BuildingBars : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // Each resource type fills only its own slot of the five: type 5 the third, type 6 the
        // fourth and type 3 the first. The harvest icons small_res_3, small_res_4 and small_res_1
        // follow these slots.
        table("TcBuildingLevel", R"({"14": [{"UpgradeSecond": 60}, {"UpgradeSecond": 600}],
                                     "5": [{"Output": [0, 0, 3600, 0, 0], "Capacity": [0, 0, 9000, 0, 0]}],
                                     "6": [{"Output": [0, 0, 0, 3600, 0], "Capacity": [0, 0, 0, 9000, 0]}],
                                     "3": [{"Output": [3600, 0, 0, 0, 0], "Capacity": [9000, 0, 0, 0, 0]}]})");
        map = display::newGroup();
    }

    // Makes a level 1 storehouse in the middle of an upgrade. The end time is written between
    // loading the row and setUpgrade, so the bar is built from the wanted time. Zero or a negative
    // number gives an upgrade that is due or overdue.
    MapBuilding storehouseUpgrading(std::int64_t secondsLeft) {
        load(TbHomeBuilding, R"([{"Position": 102, "BuildingType": 14, "Level": 1, "IsDoingUpgrade": 1}])");
        TbHomeBuilding[0]->UpgradeEndTime = in(secondsLeft);
        const auto building =
            buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = 14, .position = 102, .lv = 1});
        building->setUpgrade(TbHomeBuilding[0]);
        return building;
    }

    /// The shown images under the map by their frame.
    std::vector<Image> shown(std::string_view frame) const {
        // A matching frame is not enough: the walk goes from the image up through its parents and
        // drops it at the first hidden one. It stops below the map, so the map's own visibility
        // does not count.
        std::vector<Image> found;
        for (const auto& image : objectsUnder<display::ImageObject>(map)) {
            bool isShown = image->frame().name == frame;
            for (Object at = image; isShown && at && at != map; at = at->parent()) isShown = at->isVisible;
            if (isShown) found.push_back(image);
        }
        return found;
    }

    Group map;
};

TEST_F(BuildingBars, TheUpgradeBarWritesWhatIsLeftBesideItsBar) {
    const auto storehouse = storehouseUpgrading(3725);
    const auto bars = objectsUnder<buildingUtil::UpgradeBar>(map);
    ASSERT_EQ(bars.size(), 1U);
    // The bar has no fixed place of its own: it follows the building's position by the offset in
    // the building's look.
    EXPECT_EQ(bars[0]->position(), storehouse->position() + storehouse->look().barOffset);
    const auto texts = objectsUnder<display::TextObject>(bars[0]);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; with hours to show, the text leaves the
    // seconds out.
    const auto left = std::ranges::find(texts, std::string("1h2m"), &display::TextObject::text);
    ASSERT_NE(left, texts.end());
    EXPECT_EQ((*left)->fontSize(), 20 + addTxtSize);
    EXPECT_EQ((*left)->fill, uiMod::getNewColorParams(1));
    EXPECT_EQ((*left)->y, -16);
    // Its left edge stands 90 points right of the bar's anchor.
    const auto progress = objectsUnder<gameUiMod::ProgressBarObject>(bars[0]);
    ASSERT_EQ(progress.size(), 1U);
    EXPECT_EQ((*left)->boundsInParent().xMin - progress[0]->x, 90);
    // The bar is shifted left by four tenths of its width. A bar 100 wide would start at -40 and
    // put the text's left edge at 50.
    EXPECT_EQ(progress[0]->x, -0.4 * progress[0]->width());
}

// The limit itself belongs to the free side: 300 seconds show the free badge even in an alliance,
// 301 do not. Help needs an alliance and a call that has not been made yet, so the two badges are
// never expected together.
TEST_F(BuildingBars, TheLastFiveMinutesAreFreeAndBeforeThemAnAllyMayHelp) {
    const struct {
        std::int64_t secondsLeft;
        bool isInAlliance;
        int isAsked;
        bool isFree, isHelp;
    } cases[] = {{300, true, 0, true, false},
                 {301, true, 0, false, true},
                 {301, false, 0, false, false},
                 {301, true, 1, false, false}};
    for (const auto& [secondsLeft, isInAlliance, isAsked, isFree, isHelp] : cases) {
        // The trace number packs the case: 301 seconds, in an alliance and already asked gives
        // 3010 + 1 + 100 = 3111.
        SCOPED_TRACE(secondsLeft * 10 + (isInAlliance ? 1 : 0) + isAsked * 100);
        // Set before the building is made, because the helper already calls setUpgrade. An empty
        // id stands for having no alliance.
        TbAllianceMember.AllianceId = isInAlliance ? "ours" : "";
        const auto building = storehouseUpgrading(secondsLeft);
        TbHomeBuilding[0]->IsAskHelp = isAsked;
        // The helper showed the upgrade before IsAskHelp was written, so the badges have to be set
        // again from the changed row. The counts of one below also prove that a second call leaves
        // no double badge.
        building->setUpgrade(TbHomeBuilding[0]);
        const auto free = shown("free_speed_up");
        const auto help = shown("help_red");
        EXPECT_EQ(free.size(), isFree ? 1U : 0U);
        EXPECT_EQ(help.size(), isHelp ? 1U : 0U);
        for (const auto& badge : free) EXPECT_EQ(badge->y, -140);
        for (const auto& badge : help) EXPECT_EQ(badge->y, -130);
        display::remove(map);
        map = display::newGroup();
    }
}

// Covers the three looks of the badge. The building at position 200 alone has a shift, which puts
// its badge at (360, 290) instead of on the building's point (300, 400).
TEST_F(BuildingBars, AHarvestBadgeShowsItsResourceAndReachesBelowItself) {
    const struct {
        int position, type;
        const char* icon;
        double scale, rise;
        Point shift;
    } cases[] = {{203, 5, "small_res_3", 1.1, 3, {0, 0}},
                 {204, 6, "small_res_4", 1.2, 5, {0, 0}},
                 {200, 3, "small_res_1", 1.1, 3, {60, -110}}};
    for (const auto& [position, type, icon, scale, rise, shift] : cases) {
        SCOPED_TRACE(position);
        TbResourceBuilding = {makeRow(Building{.Position = position, .BuildingType = type, .Level = 1})};
        // The last gathering lies an hour back, so there is output to collect when checkHarvest
        // looks at the row.
        TbResourceBuilding[0]->LastGatherTime = in(-3600);
        const auto building =
            buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = type, .position = position});
        building->checkHarvest();
        const auto badges = objectsUnder<buildingUtil::HarvestBadge>(map);
        ASSERT_EQ(badges.size(), 1U);
        EXPECT_EQ(badges[0]->position(), Point(300, 400) + shift);
        const auto icons = shown(icon);
        ASSERT_EQ(icons.size(), 1U);
        EXPECT_EQ(icons[0]->xScale, scale);
        // Up is negative here, so a rise of 3 is a y of -3.
        EXPECT_EQ(icons[0]->y, -rise);
        const auto areas = objectsUnder<display::ShapeObject>(badges[0]);
        ASSERT_EQ(areas.size(), 1U);
        EXPECT_EQ(areas[0]->position(), Point(0, 25));
        EXPECT_EQ(areas[0]->width(), 70);
        EXPECT_EQ(areas[0]->height(), 50);
        // Without this the next case would find the old badge as well and its count would be two.
        display::remove(map);
        map = display::newGroup();
    }
}

TEST_F(BuildingBars, TheHospitalsSpriteStandsAboveItsRight) {
    const auto hospital =
        buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = 15, .position = 103});
    hospital->setTopSprite();
    ASSERT_FALSE(objectsUnder<display::SpriteObject>(hospital).empty());
    // The hospital may hold several sprites; the last one found is taken. The check above keeps
    // back() from being called on an empty list.
    const auto sprite = objectsUnder<display::SpriteObject>(hospital).back();
    EXPECT_EQ(sprite->position(), Point(20, -80));
}

// The same 3725 seconds as in the upgrade test give the same text, but in size 22 instead of 20.
// The bar takes its time from the job that buildingJobs::tech makes of the study's row.
TEST_F(BuildingBars, AProductionBarWritesWhatIsLeftLargerThanAnUpgrade) {
    table("TcTechLevel", R"({"4": [{"UpgradeSecond": 100}, {"UpgradeSecond": 7200}]})");
    load(TbTechLevel, R"([{"TechId": 4, "TechLevel": 1, "IsDoingUpgrade": 1}])");
    TbTechLevel[0]->UpgradeEndTime = in(3725);
    const auto hall = buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = 2, .position = 107});
    hall->setProduce(buildingJobs::tech(TbTechLevel[0]));
    const auto bars = objectsUnder<buildingUtil::ProduceBar>(map);
    ASSERT_EQ(bars.size(), 1U);
    const auto texts = objectsUnder<display::TextObject>(bars[0]);
    const auto left = std::ranges::find(texts, std::string("1h2m"), &display::TextObject::text);
    ASSERT_NE(left, texts.end());
    EXPECT_EQ((*left)->fontSize(), 22 + addTxtSize);
    EXPECT_EQ((*left)->fill, uiMod::getNewColorParams(1));
    EXPECT_EQ((*left)->y, -16);
    // The study's icon has to be visible up through its parents and appear once only.
    EXPECT_THAT(shown("btn_building_study"), testing::SizeIs(1));
}

// The bar stands while any second is left: none at the end time or after it.
TEST_F(BuildingBars, AnUpgradeBarStandsUntilItsLastSecond) {
    // Only the first entry spells out its type; the others are converted to it. The three cases
    // lie just before, at and after the end.
    for (const auto& [secondsLeft, bars] : {std::pair{1, 1U}, {0, 0U}, {-5, 0U}}) {
        storehouseUpgrading(secondsLeft);
        EXPECT_EQ(objectsUnder<buildingUtil::UpgradeBar>(map).size(), bars) << secondsLeft;
        display::remove(map);
        map = display::newGroup();
    }
}

// A study's bar stands while any second is left; a recruit batch's always stands, to hold its head once it is done.
TEST_F(BuildingBars, AProductionBarStandsUntilItsLastSecondButARecruitsStays) {
    // Both kinds of work need their design tables: the study its seconds for each level, the
    // recruits the time and job of their disciple type.
    table("TcTechLevel", R"({"4": [{"UpgradeSecond": 100}, {"UpgradeSecond": 7200}]})");
    table("TcDisciple", R"([{"DiscipleType": 1, "Job": 1, "ProduceTime": 10}])");
    load(TbTechLevel, R"([{"TechId": 4, "TechLevel": 1, "IsDoingUpgrade": 1}])");
    for (const auto& [secondsLeft, bars] : {std::pair{1, 1U}, {0, 0U}}) {
        TbTechLevel[0]->UpgradeEndTime = in(secondsLeft);
        const auto hall =
            buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = 2, .position = 107});
        hall->setProduce(buildingJobs::tech(TbTechLevel[0]));
        EXPECT_EQ(objectsUnder<buildingUtil::ProduceBar>(map).size(), bars) << secondsLeft;
        display::remove(map);
        map = display::newGroup();
    }
    // Two recruits whose time ran out five seconds ago. A study in that state would have no bar,
    // while this one is expected to keep it.
    const auto batch = makeRow(RecruitBatch{.DiscipleType = 1, .ProduceNum = 2, .EndTime = in(-5), .BuildingPos = 114});
    const auto recruitHall =
        buildingUtil::create({.parent = map, .point = {300, 400}, .buildingType = 12, .position = 114});
    recruitHall->setProduce(buildingJobs::disciple(batch));
    EXPECT_EQ(objectsUnder<buildingUtil::ProduceBar>(map).size(), 1U);
}

}  // namespace
