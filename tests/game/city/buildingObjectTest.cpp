/*
 * Checks a single building object on the screen: its highlight, name plate, level badge, lock
 * message, unbuilt look and base images. Some checks read the object's own children straight away;
 * others step the engine and ask inspect for what is visible or can be touched on the whole
 * screen. That second way sees everything on display, so a test that makes several buildings shuts
 * the engine down between them. Taps are posted as touches and take effect in the following step.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/city/model/buildingState.h"
#include "game/city/screens/buildingUtil.h"
#include "game/role/model/buffMod.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/displayTree.h"
#include "tests/support/modelTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

using namespace runtime::data;
using testing::Contains;
using testing::EndsWith;
using BuildingObjects = ModelTest;

// Each building gets a parent group of its own. Leaving the level out passes an empty optional, so
// no level is stated for it.
MapBuilding newBuilding(int position, int type, std::optional<int> level = {}) {
    return buildingUtil::create({.parent = display::newGroup(),
                                 .point = SCREEN_CENTER,
                                 .buildingType = type,
                                 .position = position,
                                 .lv = level});
}

// Names are matched by their beginning, so one call collects all digits of a level or a toast by
// its first words. The short step lets recent changes reach the screen; pass false where even 20
// ms would move an animation that is being measured.
std::vector<inspect::Item> shownNamed(std::string_view prefix, bool isStepped = true) {
    if (isStepped) engine::step(20ms);
    std::vector<inspect::Item> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.starts_with(prefix)) found.push_back(item);
    }
    return found;
}

/// The picture of the building, which is the object's first image.
Object pictureOf(const MapBuilding& building) {
    // A building without images gives an empty object, so callers test the result before using it.
    for (const auto& image : objectsUnder<display::ImageObject>(building)) return image;
    return {};
}

TEST_F(BuildingObjects, AnUpgradeIsFreeForFiveMinutesOrTheBuffsMinutes) {
    EXPECT_EQ(buildingMod::getFreeSpeedUpSeconds(), 300);
    // The buff's fixed part counts minutes and takes the place of the usual five: 10 gives 10 * 60
    // = 600 seconds, not 900.
    runtime::tBuffCache[buffMod::getRoleBuffCfg(42)->EffectProp].AddValue.fixed = 10;
    EXPECT_EQ(buildingMod::getFreeSpeedUpSeconds(), 600);
}

TEST_F(BuildingObjects, TheHighlightPulsesBetweenSevenTenthsAndWhiteByTwentiethsEveryTenthOfASecond) {
    const auto hall = newBuilding(105, 1);
    const auto picture = pictureOf(hall);
    ASSERT_TRUE(picture);
    hall->tapEffect(true);
    // One full pulse is twelve ticks: six steps of 0.05 up to 1 and six back to 0.7. The list runs
    // one tick further to show that it turns round at the bottom. The first value is read before
    // any step, so the highlight starts at 0.7 at once.
    const std::vector<double> levels = {0.7, 0.75, 0.8, 0.85, 0.9, 0.95, 1, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7, 0.75};
    for (std::size_t tick = 0; tick < levels.size(); ++tick) {
        // Adding 0.05 again and again is not exact in binary, hence the small tolerance.
        EXPECT_NEAR(picture->fill.r, levels[tick], 1e-9) << tick;
        EXPECT_EQ(picture->fill.r, picture->fill.b) << tick;
        EXPECT_EQ(picture->fill.a, 1);
        engine::step(100ms);
    }
    hall->tapEffect();
    EXPECT_EQ(picture->fill, Color::white());
    // Three more ticks pass to prove that the pulse has really stopped and does not darken the
    // picture again.
    engine::step(300ms);
    EXPECT_EQ(picture->fill, Color::white());
}

TEST_F(BuildingObjects, TheNamePlateWritesTheTypesNameOutlinedTenPointsLeftOfItsBoard) {
    const auto hospital = newBuilding(103, 15);
    hospital->setName();
    const auto plate = hospital->nameGroup();
    ASSERT_TRUE(plate);
    // Writing the name only prepares the plate; it stays hidden until showName(true).
    EXPECT_FALSE(plate->isVisible);
    const auto texts = objectsUnder<uiMod::StrokeTextObject>(plate);
    ASSERT_EQ(texts.size(), 1U);
    const auto& name = texts[0];
    EXPECT_EQ(name->getText(), "医馆");
    EXPECT_EQ(name->x, -10);
    EXPECT_EQ(name->fontSize(), 26 + addTxtSize);
    EXPECT_EQ(name->fill, uiMod::getNewColorParams(1));
    EXPECT_EQ(name->outlineColor, uiMod::getNewColorParams(11));
    hospital->showName(true);
    EXPECT_THAT(shownNamed("box_text_bg_3"), testing::SizeIs(1));
}

TEST_F(BuildingObjects, TheLevelBadgeClimbsThreePointsAndNineAcrossForEachDigit) {
    const auto hall = newBuilding(105, 1, 123);
    const auto digits = shownNamed("building_lv_yellow");
    ASSERT_EQ(digits.size(), 3U);
    const auto board = shownNamed("lvbg");
    ASSERT_EQ(board.size(), 1U);
    for (std::size_t i = 1; i < digits.size(); ++i) {
        // Each digit stands 9 right of the one before and 3 higher, so for 123 the last is 18
        // right of the first and 6 above it.
        EXPECT_NEAR(digits[i].bounds.center().x - digits[i - 1].bounds.center().x, 9, 0.01);
        EXPECT_NEAR(digits[i].bounds.center().y - digits[i - 1].bounds.center().y, -3, 0.01);
    }
    // With three digits the middle one marks the centre of the number, which lies 12 right of the
    // board's centre.
    EXPECT_NEAR(digits[1].bounds.center().x - board[0].bounds.center().x, 12, 0.01);
}

// Taps locked buildings and reads the toast. Most name the hall level of their position, the one
// at 408 names a chapter of the trials instead, and nameOnly writes just the name and leaves the
// picture undimmed.
TEST_F(BuildingObjects, ALockedBuildingToldWhenItOpens) {
    std::vector<std::string> played;
    audio::setObserver([&played](const std::string& path) { played.push_back(path); });
    const struct {
        int position;
        int type;
        buildingUtil::LockPrompt prompt;
        const char* toast;
    } cases[] = {
        {103, 15, buildingUtil::LockPrompt::openingLevel, "医馆将于正殿达到1级以后开放"},
        {107, 2, buildingUtil::LockPrompt::openingLevel, "藏经阁将于正殿达到4级以后开放"},
        {403, 403, buildingUtil::LockPrompt::openingLevel, "客栈将于正殿达到6级以后开放"},
        {408, 408, buildingUtil::LockPrompt::openingLevel, "通关试炼第2章,解锁绝学阁"},
        {403, 403, buildingUtil::LockPrompt::nameOnly, "客栈"},
    };
    for (const auto& [position, type, prompt, toast] : cases) {
        SCOPED_TRACE(toast);
        const auto building = newBuilding(position, type);
        building->setIsLock(true, prompt);
        engine::step(20ms);
        const auto picture = pictureOf(building);
        if (picture && prompt == buildingUtil::LockPrompt::nameOnly) {
            EXPECT_EQ(picture->fill, Color::white());
        }
        const auto targets = inspect::touchTargets();
        ASSERT_FALSE(targets.empty());
        // Sounds played while the building was made are dropped, so only the tap's own sound can
        // satisfy the check.
        played.clear();
        input::postTouch(TouchPhase::began, targets.back().center());
        input::postTouch(TouchPhase::ended, targets.back().center());
        engine::step(50ms);
        EXPECT_THAT(played, Contains(EndsWith("button/bukedianji.mp3")));
        EXPECT_THAT(shownNamed(toast), testing::SizeIs(1));
        // The last toast is the beginning of the third one, so an earlier toast still on the
        // screen would match as well and spoil the count of one.
        engine::shutDown();
    }
    // The observer writes into a local list and must be gone before that list is.
    audio::setObserver({});
}

TEST_F(BuildingObjects, ALockedTypeWithoutItsDesignRowIsThatBuilding) {
    // The table now knows type 15 only. The toast for type 2 falls back to a general wording,
    // while the level 4 still comes from position 107.
    table("TcBuilding", R"([{"BuildingType": 15, "Name": "医馆"}])");
    const auto building = newBuilding(107, 2);
    building->setIsLock(true, buildingUtil::LockPrompt::openingLevel);
    engine::step(20ms);
    const auto targets = inspect::touchTargets();
    ASSERT_FALSE(targets.empty());
    input::postTouch(TouchPhase::began, targets.back().center());
    input::postTouch(TouchPhase::ended, targets.back().center());
    engine::step(50ms);
    EXPECT_THAT(shownNamed("该建筑将于正殿达到4级以后开放"), testing::SizeIs(1));
}

TEST_F(BuildingObjects, AnUnbuiltHallIsHalfSeenUnderABobbingMarker) {
    const auto academy = newBuilding(118, 19);
    academy->setUnbuilt(true);
    const auto picture = pictureOf(academy);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->alpha, 0.5);
    // The bob starts at the top of its swing of 15 points.
    const auto markers = shownNamed("build_round_icon", false);
    ASSERT_EQ(markers.size(), 1U);
    const auto& look = academy->look();
    // The swing of 15 is centred on -50, so its top is half of it higher: -50 - 7.5 = -57.5,
    // before the look's own offset is added.
    EXPECT_EQ(markers[0].object->position(), Point(look.barOffset.x, -50 - 7.5) + look.unbuiltOffset);
    academy->setUnbuilt(false);
    EXPECT_EQ(picture->alpha, 1);
    EXPECT_TRUE(shownNamed("build_round_icon").empty());
}

TEST_F(BuildingObjects, ThePlotsStandOnTheirBaseAndTheSecretRoomIsNeverSeen) {
    const auto plot = newBuilding(206, 0);
    const auto bases = objectsUnder<display::ImageObject>(plot);
    ASSERT_FALSE(bases.empty());
    EXPECT_EQ(bases[0]->y, 20);
    EXPECT_FALSE(newBuilding(101, 10)->isVisible);
    // The plot's record has to exist before the building is made, as no level is passed for it.
    load(TbResourceBuilding, R"([{"Position": 207, "BuildingType": 5, "Level": 1}])");
    const auto yard = newBuilding(207, 5);
    const auto images = objectsUnder<display::ImageObject>(yard);
    ASSERT_EQ(images.size(), 2U);
    EXPECT_EQ(images[1]->xScale, 0.65);
}

}  // namespace
