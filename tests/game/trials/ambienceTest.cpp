#include <fmt/format.h>
#include "core/globals.h"

#include "game/trials/screens/trialsDynEffect.h"
#include "game/trials/screens/trialsMap.h"
#include "platform/folders.h"
#include "tests/game/common/screenTest.h"

namespace {

class Ambience : public CommonScreenTest {
protected:
    static void step(Millis span) {
        for (Millis passed{}; passed < span; passed += 50ms) engine::step(50ms);
    }

    /// Where every part of the ambience stands, and how many parts there are.
    static std::vector<Point> places(const Object& object) {
        std::vector<Point> found{object->position()};
        if (const auto* group = object->asGroup()) {
            for (const auto& child : group->children()) {
                const auto inner = places(child);
                found.insert(found.end(), inner.begin(), inner.end());
            }
        }
        return found;
    }
};

// The third chapter has clouds, eagles and boats, each driven by its own timers and tweens.
TEST_F(Ambience, AHiddenMapsAmbienceStandsStillAndGoesOnWhenShown) {
    const auto ambience = trialsDynEffect::getEffectFunc(3)(display::newGroup(globalGroup()));
    step(5s);
    trialsDynEffect::setRunning(ambience, false);
    const auto held = places(ambience);
    // Long enough for new clouds and eagles to be sent, were the timers running.
    step(45s);
    EXPECT_EQ(places(ambience), held);

    trialsDynEffect::setRunning(ambience, true);
    step(1s);
    EXPECT_NE(places(ambience), held);
    trialsDynEffect::clean(ambience);
}

}  // namespace

namespace {

/// Whether any sprite under the object is playing.
bool anyPlaying(const Object& object) {
    if (const auto* sprite = dynamic_cast<const display::SpriteObject*>(object.get()); sprite && sprite->isPlaying()) {
        return true;
    }
    if (const auto* group = object->asGroup()) {
        for (const auto& child : group->children()) {
            if (anyPlaying(child)) return true;
        }
    }
    return false;
}

// A burning city on a map that is hidden holds its fire, and burns on when the map shows again.
TEST_F(Ambience, AHiddenCitysFireStandsStillAndBurnsOnWhenShown) {
    const auto city = display::make<TrialsCityObject>(display::newGroup(globalGroup()), 1, false);
    city->setFire(true);
    EXPECT_TRUE(anyPlaying(city));
    city->setRunning(false);
    EXPECT_FALSE(anyPlaying(city));
    city->setFire(true);
    EXPECT_FALSE(anyPlaying(city));
    city->setRunning(true);
    EXPECT_TRUE(anyPlaying(city));
}

}  // namespace

namespace {

/// The boats of an ambience: the groups that hold a boat's picture.
std::vector<Object> boatsIn(const Group& ambience) {
    std::vector<Object> boats;
    for (const auto& child : ambience->children()) {
        const auto* group = child->asGroup();
        if (!group || group->children().empty()) continue;
        const auto picture = group->child(0).as<display::ImageObject>();
        if (picture && picture->frame().name.starts_with("trials_map_boat")) boats.push_back(child);
    }
    return boats;
}

// Wherever a boat sails on its map, its keel lies on painted water: a blue well above the red.
TEST_F(Ambience, BoatsSailOnWater) {
    constexpr double waterBlueOverRed = 60.0 / 255;
    for (const int chapter : {1, 2, 3}) {
        SCOPED_TRACE(chapter);
        const auto ground =
            display::Pixels::load(folders::resource(fmt::format("assets/unpack/bg/trials_map_bg{}.jpg", chapter)));
        ASSERT_TRUE(ground);
        const auto ambience = trialsDynEffect::getEffectFunc(chapter)(display::newGroup(globalGroup()));
        const auto boats = boatsIn(ambience);
        ASSERT_EQ(boats.size(), 2u);
        int looked = 0;
        std::vector<Point> aground;
        for (Millis sailed{}; sailed < 240s; sailed += 250ms) {
            step(250ms);
            for (const auto& boat : boats) {
                const Point at = boat->position();
                if (at.x < 0 || at.y < 0 || at.x >= ground->width || at.y >= ground->height) continue;
                const Color below = ground->at(static_cast<int>(at.x), static_cast<int>(at.y));
                if (below.b - below.r <= waterBlueOverRed) aground.push_back(at);
                ++looked;
            }
        }
        EXPECT_GT(looked, 1000);
        EXPECT_TRUE(aground.empty()) << aground.size() << " places off the water, the first at " << aground[0].x << ", "
                                     << aground[0].y;
        trialsDynEffect::clean(ambience);
    }
}

}  // namespace
