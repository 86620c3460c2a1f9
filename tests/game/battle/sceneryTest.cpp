// The battlefield's scenery: two scenes, the trees at their edges, how they sway and the petals they shed.
#include <cmath>
#include <map>
#include <set>

#include "base/random.h"
#include "game/battle/screens/scenery.h"
#include "platform/tween.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

using Scenery = CommonScreenTest;
using battleDialog::SceneryObject;

struct WidgetLook {
    const char* name;
    double anchorX;
    Point position;
    bool sways;
};

/// Builds scenery until it is the scene named, under fresh seeds.
Shared<SceneryObject> sceneryOf(std::string_view scene) {
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        rng::seed(seed);
        const auto scenery = display::make<SceneryObject>(globalGroup());
        if (scenery->backgroundPath() == fmt::format("assets/unpack/bg/battle_{}.jpg", scene)) return scenery;
        scenery->removeSelf();
    }
    return {};
}

std::vector<Image> widgetsOf(const Shared<SceneryObject>& scenery) {
    std::vector<Image> widgets;
    for (const Image& image : objectsUnder<display::ImageObject>(scenery)) {
        if (image->frame().name.find("_widget_") != std::string::npos) widgets.push_back(image);
    }
    return widgets;
}

TEST_F(Scenery, EachSceneStandsItsTreesAtTheirPlaces) {
    const std::vector<std::pair<const char*, std::vector<WidgetLook>>> scenes{
        {"scene_forest",
         {{"scene_forest_widget_1", 0.25, {0, 230}, true},
          {"scene_forest_widget_2", 0.85, {SCREEN_W, 230}, true},
          {"scene_forest_widget_3", 0.15, {0, 640}, true},
          {"scene_forest_widget_4", 0.7, {SCREEN_W, 650}, false},
          {"scene_forest_widget_5", 0.2, {0, 1140}, true}}},
        {"scene_peach",
         {{"scene_peach_widget_1", 0.15, {0, 250}, true},
          {"scene_peach_widget_2", 0.85, {SCREEN_W, 250}, false},
          {"scene_peach_widget_3", 0.18, {0, 700}, true},
          {"scene_peach_widget_4", 0.82, {SCREEN_W, 700}, true}}},
    };
    for (const auto& [scene, looks] : scenes) {
        SCOPED_TRACE(scene);
        const auto scenery = sceneryOf(scene);
        ASSERT_TRUE(scenery);
        const auto widgets = widgetsOf(scenery);
        ASSERT_EQ(widgets.size(), looks.size());
        for (std::size_t index = 0; index < looks.size(); ++index) {
            const auto& look = looks[index];
            SCOPED_TRACE(look.name);
            EXPECT_TRUE(widgets[index]->frame().name.ends_with(look.name));
            EXPECT_DOUBLE_EQ(widgets[index]->anchorX, look.anchorX);
            EXPECT_DOUBLE_EQ(widgets[index]->anchorY, 0.5);
            EXPECT_EQ(widgets[index]->position(), look.position);
        }

        // The entrance's thud sways every tree that sways: odd ones first to 5°, even ones first to −5°, then
        // back through −5°, 3° and −2° (mirrored) to rest, 75 ms a turn, after a wait of 20 to 200 ms.
        scenery->sway();
        std::vector<std::vector<double>> turns(looks.size());
        std::vector<int> firstMove(looks.size(), -1);
        std::vector<int> firstPeak(looks.size(), -1);
        for (int ms = 2; ms <= 1000; ms += 2) {
            engine::step(2ms);
            for (std::size_t index = 0; index < looks.size(); ++index) {
                const double rotation = widgets[index]->rotation;
                if (rotation != 0 && firstMove[index] < 0) firstMove[index] = ms;
                if (std::abs(std::abs(rotation) - 5) < 1e-9 && firstPeak[index] < 0) firstPeak[index] = ms;
                turns[index].push_back(rotation);
            }
        }
        for (std::size_t index = 0; index < looks.size(); ++index) {
            SCOPED_TRACE(looks[index].name);
            const auto& seen = turns[index];
            if (!looks[index].sways) {
                EXPECT_TRUE(std::ranges::all_of(seen, [](double rotation) { return rotation == 0; }));
                continue;
            }
            const double d = index % 2 == 0 ? 1 : -1;
            EXPECT_DOUBLE_EQ(*std::ranges::max_element(seen), 5);
            EXPECT_DOUBLE_EQ(*std::ranges::min_element(seen), -5);
            // The extremes in turn, as the tree sways back and forth.
            std::vector<double> extremes;
            for (std::size_t at = 1; at + 1 < seen.size(); ++at) {
                const bool isTurn = (seen[at] - seen[at - 1]) * (seen[at + 1] - seen[at]) < 0 ||
                                    (seen[at] != seen[at - 1] && seen[at + 1] == seen[at]);
                if (isTurn) extremes.push_back(seen[at]);
            }
            const std::vector<double> expected{5 * d, -5 * d, 3 * d, -2 * d, 0};
            ASSERT_EQ(extremes.size(), expected.size());
            for (std::size_t at = 0; at < expected.size(); ++at) EXPECT_NEAR(extremes[at], expected[at], 1e-9);
            EXPECT_EQ(seen.back(), 0);
            // The first turn takes 75 ms; the wait before it is a step of 20 ms, 20 to 200 ms.
            EXPECT_NEAR(firstPeak[index] - firstMove[index], 75 - 2, 2.1);
            const int wait = firstMove[index] - 2;
            EXPECT_GE(wait, 20);
            EXPECT_LE(wait, 200);
            EXPECT_EQ(wait % 20, 0) << wait;
        }
        // The waits run through every step from 20 to 200 ms, and no further.
        std::set<int> waits;
        for (int round = 0; round < 30; ++round) {
            rng::seed(500 + round);
            scenery->sway();
            std::vector<int> started(looks.size(), -1);
            for (int ms = 2; ms <= 600; ms += 2) {
                engine::step(2ms);
                for (std::size_t index = 0; index < looks.size(); ++index) {
                    if (widgets[index]->rotation != 0 && started[index] < 0) started[index] = ms - 2;
                }
            }
            for (const int wait : started) {
                if (wait >= 0) waits.insert(wait);
            }
        }
        EXPECT_EQ(waits, (std::set<int>{20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
        // Swaying sheds nothing.
        EXPECT_TRUE(std::ranges::none_of(objectsUnder<display::ImageObject>(scenery), [](const Image& image) {
            return image->frame().name.find("_flutter_") != std::string::npos;
        }));
        scenery->removeSelf();
    }
}

// A shake sheds one to three petals from a tree that sways, at half their scale at first; forest petals 1 and 2 are
// at 0.6 and 3 at 0.7, peach petals at 1. Removing the petals' tag stops trees and petals where they are.
TEST_F(Scenery, AShakeShedsPetalsOfTheScenesPictures) {
    const std::vector<std::pair<const char*, std::vector<double>>> scenes{{"scene_forest", {0.6, 0.6, 0.7}},
                                                                          {"scene_peach", {1, 1, 1, 1, 1}}};
    for (const auto& [scene, scales] : scenes) {
        SCOPED_TRACE(scene);
        std::set<int> kinds;
        for (int round = 0; round < 12; ++round) {
            const auto scenery = sceneryOf(scene);
            ASSERT_TRUE(scenery);
            rng::seed(1000 + round);
            scenery->shake();
            // Each petal's kind and its smallest scale while it takes off.
            std::map<const display::ImageObject*, std::pair<int, double>> petals;
            const auto eachPetal = [&scenery](const auto& visit) {
                for (const Image& image : objectsUnder<display::ImageObject>(scenery)) {
                    const auto& name = image->frame().name;
                    const auto at = name.find("_flutter_");
                    if (at != std::string::npos) visit(image.get(), std::stoi(name.substr(at + 9)));
                }
            };
            for (int ms = 0; ms < 290; ms += 2) {
                engine::step(2ms);
                eachPetal([&petals](const display::ImageObject* petal, int kind) {
                    const auto [found, isNew] = petals.try_emplace(petal, kind, petal->xScale);
                    found->second.second = std::min(found->second.second, petal->xScale);
                });
            }
            EXPECT_FALSE(petals.empty());
            for (const auto& [petal, seen] : petals) {
                const auto [kind, smallest] = seen;
                ASSERT_GE(kind, 1);
                ASSERT_LE(kind, static_cast<int>(scales.size()));
                kinds.insert(kind);
                EXPECT_DOUBLE_EQ(smallest, scales[kind - 1] / 2) << kind;
            }
            // In mid-flight each has grown back to its scale.
            pass(1s);
            eachPetal([&scales](const display::ImageObject* petal, int kind) {
                EXPECT_NEAR(petal->xScale, scales[kind - 1], 1e-9) << kind;
            });
            scenery->removeFlowerFall();
            EXPECT_EQ(tween::count(), 0U);
            scenery->removeSelf();
        }
        EXPECT_EQ(kinds.size(), scales.size());
    }
}

// Each petal starts 20 to 100 in from its tree's edge in steps of 10 and 53 to 80 above it in steps of 3, lands 10
// to 250 further in and 150 to 250 lower in steps of 10, turns 90° to 270° on the way, and takes 1300 ms plus 3 ms a
// point of its fall plus 20 to 400 ms, after a wait of up to 100 ms. A tree sheds one petal in 40 draws of 100, two
// in 45 and three in 15.
TEST_F(Scenery, APetalsFlightStaysWithinItsDraws) {
    struct Flight {
        Point start;
        Point last;
        double rotation = 0;
        int born = 0;
        int gone = -1;
    };
    std::map<const display::ImageObject*, Flight> flights;
    std::map<int, int> shedCounts;
    int minSpare = 1000;
    int maxSpare = 0;
    for (int round = 0; round < 40; ++round) {
        const auto scenery = sceneryOf("scene_forest");
        ASSERT_TRUE(scenery);
        rng::seed(7000 + round);
        scenery->shake();
        std::map<const display::ImageObject*, Image> alive;
        for (int ms = 1; ms <= 3500; ++ms) {
            engine::step(1ms);
            for (const Image& image : objectsUnder<display::ImageObject>(scenery)) {
                if (image->frame().name.find("_flutter_") == std::string::npos) continue;
                const auto [found, isNew] = flights.try_emplace(image.get(), Flight{image->position(), {}, 0, ms});
                alive.try_emplace(image.get(), image);
                found->second.last = image->position();
                found->second.rotation = image->rotation;
            }
            for (auto& [raw, image] : alive) {
                if (image->isRemoved() && flights[raw].gone < 0) flights[raw].gone = ms;
            }
        }
        // Petals by the tree they fell from: the trees stand at heights 230, 640 and 1140.
        std::map<int, int> perTree;
        for (const auto& [raw, image] : alive) {
            const Flight& flight = flights[raw];
            const double treeY = flight.start.y > 1000 ? 1140 : flight.start.y > 500 ? 640 : 230;
            const bool isRight = flight.start.x > HALF_W;
            ++perTree[static_cast<int>(treeY) + (isRight ? 1 : 0)];
            const double inward = isRight ? -1 : 1;
            const double startIn = (flight.start.x - (isRight ? SCREEN_W : 0)) * inward;
            EXPECT_GE(startIn, 20);
            EXPECT_LE(startIn, 100);
            EXPECT_EQ(std::fmod(startIn, 10), 0);
            const double rise = treeY - 50 - flight.start.y;
            EXPECT_GE(rise, 3);
            EXPECT_LE(rise, 30);
            EXPECT_EQ(std::fmod(rise, 3), 0);
            // The last frame seen is a millisecond short of the landing.
            const Point seen = flight.last - flight.start;
            const Point way{std::round(seen.x / 10) * 10, std::round(seen.y / 10) * 10};
            EXPECT_NEAR(seen.x, way.x, 0.5);
            EXPECT_NEAR(seen.y, way.y, 0.5);
            EXPECT_GE(way.x * inward, 10);
            EXPECT_LE(way.x * inward, 250);
            EXPECT_GE(way.y, 150);
            EXPECT_LE(way.y, 250);
            EXPECT_GE(flight.rotation, 90 - 0.5);
            EXPECT_LE(flight.rotation, 270 + 0.5);
            ASSERT_GT(flight.gone, 0);
            const int spare = flight.gone - flight.born - 1300 - static_cast<int>(std::lround(3 * way.y));
            minSpare = std::min(minSpare, spare);
            maxSpare = std::max(maxSpare, spare);
        }
        for (const auto& [tree, count] : perTree) ++shedCounts[count];
        scenery->removeSelf();
    }
    EXPECT_GE(minSpare, 20 - 2);
    EXPECT_LE(maxSpare, 400 + 100 + 2);
    EXPECT_LT(minSpare, 80);
    EXPECT_GT(maxSpare, 420);
    // Over some hundred trees the counts come up near their shares of 40, 45 and 15 in 100.
    EXPECT_EQ(shedCounts.size(), 3U);
    const double trees = shedCounts[1] + shedCounts[2] + shedCounts[3];
    EXPECT_GT(trees, 100);
    EXPECT_NEAR(shedCounts[1] / trees, 0.40, 0.08);
    EXPECT_NEAR(shedCounts[2] / trees, 0.45, 0.08);
    EXPECT_NEAR(shedCounts[3] / trees, 0.15, 0.06);
}

}  // namespace
