#include <gmock/gmock.h>

#include "game/trials/model/trialsMod.h"
#include "game/trials/screens/trialsMap.h"
#include "platform/sprite.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

class TrialsWinEffect : public CommonScreenTest {
protected:
    /// The first chapter's map on screen, its chest not yet claimed.
    Shared<ChapterMapObject> firstChapterShown() {
        load(runtime::data::TbTrainStatus, R"({"1": {"GetAward": 0}})");
        const auto map = display::make<ChapterMapObject>(globalGroup(), 1);
        map->setShown(true);
        wait(10ms);
        return map;
    }
};

std::string nameOf(const Object& object) {
    const auto names = inspect::namesUnder(object, 1);
    return names.empty() ? std::string() : names.front().name;
}

TrialsCity cityAt(const Group& map, Point place) {
    for (const auto& city : objectsUnder<TrialsCityObject>(map)) {
        if (city->position() == place) return city;
    }
    return {};
}

/// The city's sprites whose first frame's name starts so.
std::size_t spritesNamed(const TrialsCity& city, std::string_view start) {
    return std::ranges::count_if(objectsUnder<display::SpriteObject>(city),
                                 [&](const auto& sprite) { return nameOf(sprite).starts_with(start); });
}

// A city won without a star burns for 4000 ms, then its fire goes out, the smoke plays and it falls to ruins; a
// second win effect while the first is pending starts no timer of its own.
TEST_F(TrialsWinEffect, ACityWonWithoutStarsBurnsThenSmokesAndFallsToRuins) {
    const auto map = firstChapterShown();
    const auto city = cityAt(map->mapGroup, trialsMod::getSectionPos(1, 1));
    ASSERT_TRUE(city);
    const auto fire = city->child(3);
    const auto ruins = city->child(2);
    ASSERT_EQ(nameOf(ruins), "main_building_ruins_1");
    EXPECT_FALSE(fire->isVisible);

    trialsMod::setTrialsSectionStar(1, 1, 0);
    map->playWinEffect(1);
    EXPECT_TRUE(fire->isVisible);
    wait(2000ms);
    map->playWinEffect(1);
    wait(1900ms);
    EXPECT_TRUE(fire->isVisible);
    EXPECT_FALSE(ruins->isVisible);
    EXPECT_EQ(spritesNamed(city, "world_smoke"), 0U);
    wait(200ms);
    EXPECT_FALSE(fire->isVisible);
    EXPECT_TRUE(ruins->isVisible);
    EXPECT_EQ(spritesNamed(city, "world_smoke"), 1U);
    // Four seconds after the second call nothing puts the fire out again.
    map->setCityFire(1, true);
    wait(2500ms);
    EXPECT_TRUE(fire->isVisible);
    map->setCityFire(1, false);

    // Once the timer has fired, a new win effect burns again; a city that holds stars keeps its phase.
    trialsMod::setTrialsSectionStar(1, 1, 2);
    map->setCityPhase(1, "normal");
    map->playWinEffect(1);
    EXPECT_TRUE(fire->isVisible);
    wait(4100ms);
    EXPECT_FALSE(fire->isVisible);
    EXPECT_FALSE(ruins->isVisible);
    map->clean();
}

// Cleaning the map cancels a pending win effect: the city keeps burning and never falls to ruins.
TEST_F(TrialsWinEffect, CleaningTheMapCancelsAPendingWinEffect) {
    const auto map = firstChapterShown();
    const auto city = cityAt(map->mapGroup, trialsMod::getSectionPos(1, 1));
    ASSERT_TRUE(city);
    trialsMod::setTrialsSectionStar(1, 1, 0);
    map->playWinEffect(1);
    map->clean();
    wait(4500ms);
    EXPECT_TRUE(city->child(3)->isVisible);
    EXPECT_FALSE(city->child(2)->isVisible);
}

}  // namespace
