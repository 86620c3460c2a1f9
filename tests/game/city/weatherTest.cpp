/*
 * Runs the city's weather on the fixture's stage and checks how long a kind lasts, what rain draws
 * over the screen and what a fire draws on the map. Time moves only through engine steps and
 * passSeconds, and the results are read from weatherMod::current and from the objects found under
 * the stage's groups. Since weatherMod keeps its state between openings, a test that opens a
 * second weather calls forget first.
 */
#include <gmock/gmock.h>

#include "core/globals.h"
#include "game/common/weatherMod.h"
#include "platform/shapes.h"
#include "tests/game/city/weatherStageTest.h"
#include "tests/support/displayTree.h"

namespace {

using namespace runtime::data;
using weatherMod::Kind;

class CityWeather : public WeatherStageTest {
protected:
    static void play(int seconds) {
        for (int second = 0; second < seconds; ++second) engine::step(1s);
    }

    /// The images shown in the group, by their file or frame.
    static std::vector<Image> imagesNamed(const Group& group, std::string_view name) {
        // Hidden images are collected too, which the count of waiting raindrops relies on. The
        // name may match at any place, and the order is that of objectsUnder, by which the fires
        // are later paired with their places.
        std::vector<Image> found;
        for (const auto& image : objectsUnder<display::ImageObject>(group)) {
            if (image->frame().name.find(name) != std::string::npos) found.push_back(image);
        }
        return found;
    }
};

// Each span is checked from both sides: sunshine still holds at 299 s and has gone at 300, rain
// holds at 179 s and has gone at 180. What follows sunshine is left open, while rain must give way
// to sunshine.
TEST_F(CityWeather, SunshineLastsFiveMinutesAndRainThree) {
    weatherMod::open(stage, Kind::sun);
    play(299);
    EXPECT_EQ(weatherMod::current(), Kind::sun);
    play(1);
    EXPECT_NE(weatherMod::current(), Kind::sun);
    weatherMod::close();
    // Without this the rain would not start as in a new run, and its 180 seconds could not be
    // counted from its own opening.
    weatherMod::forget();
    weatherMod::open(stage, Kind::rain_middle);
    play(179);
    EXPECT_EQ(weatherMod::current(), Kind::rain_middle);
    play(1);
    EXPECT_EQ(weatherMod::current(), Kind::sun);
}

TEST_F(CityWeather, ADrizzleVeilsTheScreenLighterThanTheOtherRains) {
    const struct {
        Kind kind;
        double veil;
        Size drop;
    } cases[] = {{Kind::rain_drizzle, 0.15, {4, 68.25}},
                 {Kind::rain_middle, 0.2, {4.5, 78}},
                 {Kind::rain_heavy, 0.2, {4.5, 78}},
                 {Kind::rain_sideling, 0.2, {4, 78}}};
    for (const auto& [kind, veil, drop] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        weatherMod::forget();
        weatherMod::open(stage, kind);
        const auto veils = objectsUnder<display::ShapeObject>(stage.screenGroup);
        // All four kinds use the same stage, so a single veil also shows that the kind before left
        // none of its own behind.
        ASSERT_EQ(veils.size(), 1U);
        EXPECT_EQ(veils[0]->fill, Color::black(veil));
        EXPECT_EQ(veils[0]->width(), SCREEN_W);
        EXPECT_EQ(veils[0]->height(), SCREEN_H);
        const auto drops = imagesNamed(stage.screenGroup, "rain_3");
        ASSERT_EQ(drops.size(), 120U);
        // The 120 drops exist from the opening but wait unseen; two seconds later at least one
        // must be falling, and that one is measured.
        EXPECT_TRUE(std::ranges::none_of(drops, [](const Image& each) { return each->isVisible; }));
        play(2);
        const auto falling = imagesNamed(stage.screenGroup, "rain_3");
        const auto shown = std::ranges::find_if(falling, [](const Image& each) { return each->isVisible; });
        ASSERT_NE(shown, falling.end());
        // The size on screen is the picture's own size times its scale, so a change to either
        // shows here. A drizzle's drop is 68.25 high, 0.875 of the 78 of the other rains.
        EXPECT_EQ((*shown)->width() * (*shown)->xScale, drop.width);
        EXPECT_EQ((*shown)->height() * (*shown)->yScale, drop.height);
    }
}

TEST_F(CityWeather, ABurningCityShowsItsTwelveFiresAndTwentyOneCracks) {
    role.FireEndTime = in(5);
    weatherMod::open(stage, Kind::sun);
    const auto fires = imagesNamed(map, "inside_fire");
    // Place and scale of each fire, compared by index, so the order in which the fires are created
    // matters as well.
    const std::vector<std::pair<Point, double>> places = {{{451, 330}, 1.2},  {{508, 305}, 1},    {{784, 180}, 1.2},
                                                          {{1335, 150}, 1},   {{1475, 420}, 0.7}, {{1153, 760}, 1},
                                                          {{620, 909}, 0.8},  {{390, 1363}, 0.1}, {{426, 1384}, 0.1},
                                                          {{388, 1402}, 0.1}, {{769, 700}, 0.3},  {{1057, 1013}, 0.4}};
    ASSERT_EQ(fires.size(), places.size());
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto& sprite = fires[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(sprite->position(), places[i].first);
        EXPECT_EQ(sprite->xScale, places[i].second);
        EXPECT_EQ(sprite->alpha, 0.9);
    }
    // The number picks the picture and may repeat: home_crack4.png lies at both (288, 610) and
    // (866, 334). The list follows the child order of crackGroup.
    const std::vector<std::pair<int, Point>> cracks = {
        {1, {631, 474}},   {2, {1045, 1049}}, {3, {1797, 737}}, {4, {288, 610}},   {4, {866, 334}},   {6, {810, 574}},
        {7, {731, 644}},   {8, {891, 707}},   {9, {338, 728}},  {10, {1221, 692}}, {11, {1120, 910}}, {11, {733, 761}},
        {12, {581, 922}},  {9, {903, 533}},   {5, {808, 622}},  {5, {1093, 527}},  {5, {681, 732}},   {5, {401, 1305}},
        {5, {1594, 1059}}, {5, {927, 889}},   {9, {666, 1007}}};
    ASSERT_EQ(stage.crackGroup->numChildren(), static_cast<int>(cracks.size()));
    for (std::size_t i = 0; i < cracks.size(); ++i) {
        const auto crack = stage.crackGroup->child(static_cast<int>(i)).as<display::ImageObject>();
        ASSERT_TRUE(crack);
        EXPECT_THAT(crack->frame().name, testing::EndsWith("home_crack" + std::to_string(cracks[i].first) + ".png"));
        // Anchored at its top left corner.
        EXPECT_EQ(crack->boundsInParent().xMin, cracks[i].second.x) << i;
        EXPECT_EQ(crack->boundsInParent().yMin, cracks[i].second.y) << i;
    }
    EXPECT_TRUE(stage.crackGroup->isVisible);
    // Six seconds take the clock past the fire's end at five, and the step after it lets the
    // weather notice. Fires and cracks are then hidden, not removed, so fires[0] still has a
    // parent to ask.
    passSeconds(6);
    play(1);
    EXPECT_FALSE(stage.crackGroup->isVisible);
    EXPECT_FALSE(fires[0]->parent()->isVisible);
}

}  // namespace
