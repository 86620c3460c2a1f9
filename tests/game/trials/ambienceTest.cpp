#include "core/globals.h"
#include "game/trials/screens/trialsDynEffect.h"
#include "game/trials/screens/trialsMap.h"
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
