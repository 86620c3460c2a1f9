/*
 * Checks the moving parts of the trials map mainly through the tweens they make, not by sampling
 * where they are on the way. A test opens a log, builds one chapter's ambience into a fresh group
 * and finds the boat, fog, eagle or cloud in the display tree. It then runs the engine in 50 ms
 * frames and compares the logged targets, delays, times and tags. Boats are told apart by their
 * starting place, so they have to be looked up before the first step moves them.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "game/trials/screens/trialsDynEffect.h"
#include "platform/sprite.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "tests/support/tweenLog.h"

namespace {

class AmbienceRoutes : public CommonScreenTest {
protected:
    static void step(Millis span) {
        // Runs whole frames only, so a span that is no multiple of 50 ms is rounded up: 35378 ms
        // takes 708 frames, or 35400 ms.
        for (Millis passed{}; passed < span; passed += 50ms) engine::step(50ms);
    }

    static std::string nameOf(const Object& object) {
        const auto names = inspect::namesUnder(object, 1);
        return names.empty() ? std::string() : names.front().name;
    }

    /// The boat that starts at this place.
    static Object boatAt(const Group& ambience, Point start) {
        // Only direct children that are groups count, and the place must match exactly. Without a
        // match the result is empty, which the callers assert against.
        for (const auto& child : ambience->children()) {
            if (child->asGroup() && nameOf(child).starts_with("trials_map_boat") && child->position() == start) {
                return child;
            }
        }
        return {};
    }

    struct Leg {
        Point to;
        Millis delay;
        Millis time;
    };

    // A boat takes 100 ms for each point of distance, cut to whole milliseconds. From (541, 404)
    // to (668, 465) is about 140.89 points, hence 14089 ms. The floor of 1 ms gives a leg between
    // equal points its duration.
    static Millis sailTime(Point from, Point to) {
        const double distance = std::hypot(to.x - from.x, to.y - from.y);
        return std::max(Millis{1}, Millis{static_cast<std::int64_t>(100 * distance)});
    }

    static void expectLegs(const TweenLog& log, const Object& boat, const std::vector<Leg>& legs) {
        const auto made = log.on(boat);
        // More tweens than expected are fine, since a route goes on for ever and only its
        // beginning is compared. The assertion also keeps the loop from reading past the end of
        // the log.
        ASSERT_GE(made.size(), legs.size());
        for (std::size_t index = 0; index < legs.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(made[index].values.x, legs[index].to.x);
            EXPECT_EQ(made[index].values.y, legs[index].to.y);
            EXPECT_EQ(made[index].values.delay, legs[index].delay);
            EXPECT_EQ(made[index].values.time, legs[index].time);
            EXPECT_EQ(made[index].values.tag, "trialsBoatEffect");
        }
    }
};

TEST_F(AmbienceRoutes, OnlyChaptersOneToThreeAndEightAndTheirRepeatsHaveAmbience) {
    for (int chapter = 1; chapter <= 18; ++chapter) {
        const bool has = chapter == 1 || chapter == 2 || chapter == 3 || chapter == 8 || chapter == 10 ||
                         chapter == 11 || chapter == 12 || chapter == 17;
        EXPECT_EQ(trialsDynEffect::getEffectFunc(chapter) != nullptr, has) << chapter;
    }
}

// The fog waits three seconds, drifts to 580 in five, waits and drifts back to 520, for ever.
TEST_F(AmbienceRoutes, TheFogDriftsToAndFro) {
    const TweenLog log;
    const auto ambience = trialsDynEffect::getEffectFunc(8)(display::newGroup(globalGroup()));
    const auto fogs = objectsUnder<display::ImageObject>(ambience);
    ASSERT_EQ(fogs.size(), 1U);
    EXPECT_EQ(nameOf(fogs[0]), "trials_fog1");
    EXPECT_EQ(fogs[0]->position(), Point(520, 780));
    // Two rounds of 3000 ms waiting and 5000 ms drifting end at 16000 ms, so by 16100 ms the third
    // tween has been made and its own wait has just begun.
    step(16100ms);
    const auto made = log.on(fogs[0]);
    ASSERT_EQ(made.size(), 3U);
    for (std::size_t index = 0; index < made.size(); ++index) {
        EXPECT_EQ(made[index].values.time, 5000ms);
        EXPECT_EQ(made[index].values.delay, 3000ms);
        EXPECT_EQ(made[index].values.x, index % 2 == 0 ? 580 : 520);
        EXPECT_EQ(made[index].values.tag, "trialsFogEffect");
    }
    trialsDynEffect::clean(ambience);
}

// Route 1B goes 3, 4, back to 3, pauses there, and starts again from 3 to 4; route 1A leaves its first waypoint
// mirrored, with the second picture.
TEST_F(AmbienceRoutes, TheFirstChaptersBoatsSailTheirRoutes) {
    const TweenLog log;
    const auto ambience = trialsDynEffect::getEffectFunc(1)(display::newGroup(globalGroup()));
    const Point one{-100, 710};
    const Point two{264, 528};
    const Point three{541, 404};
    const Point four{668, 465};
    const auto boatA = boatAt(ambience, one);
    const auto boatB = boatAt(ambience, three);
    ASSERT_TRUE(boatA && boatB);
    // Placed, before its first leg starts, a boat holds both pictures with the second hidden.
    const auto pictures = objectsUnder<display::ImageObject>(boatA);
    ASSERT_EQ(pictures.size(), 2U);
    for (const auto& boat : {boatA, boatB}) {
        const auto drawn = objectsUnder<display::ImageObject>(boat);
        ASSERT_EQ(drawn.size(), 2U);
        EXPECT_EQ(nameOf(drawn[0]), "trials_map_boat1");
        EXPECT_TRUE(drawn[0]->isVisible);
        EXPECT_EQ(nameOf(drawn[1]), "trials_map_boat2");
        EXPECT_FALSE(drawn[1]->isVisible);
    }
    step(100ms);
    // Both boats start towards a larger x, A from -100 to 264 and B from 541 to 668, and a boat
    // heading right is drawn with xScale -1.
    EXPECT_DOUBLE_EQ(boatA->xScale, -1);
    EXPECT_FALSE(pictures[0]->isVisible);
    EXPECT_TRUE(pictures[1]->isVisible);
    EXPECT_DOUBLE_EQ(boatB->xScale, -1);
    const Millis across = sailTime(three, four);
    // Boat B needs two crossings, two waits of 3500 ms and a 1 ms leg before its fourth leg is
    // made. The remaining 200 ms is slack for the frames.
    step(2 * across + 7000ms + 200ms);
    // The pause at the third waypoint is a leg from that point to itself: 3500 ms of delay, then
    // the 1 ms minimum.
    expectLegs(log, boatB, {{four, 0ms, across}, {three, 3500ms, across}, {three, 3500ms, 1ms}, {four, 0ms, across}});
    // Boat A's first leg is about 406.96 points, 40696 ms, which is longer than the whole run, so
    // just that one leg is compared.
    expectLegs(log, boatA, {{two, 0ms, sailTime(one, two)}});
    trialsDynEffect::clean(ambience);
}

// Route 2A sails 5, 6, 7, 8, lies at 8, and sails back mirrored after 4000 ms.
TEST_F(AmbienceRoutes, TheSecondChaptersBoatPausesAtItsFarEnd) {
    const TweenLog log;
    const auto ambience = trialsDynEffect::getEffectFunc(2)(display::newGroup(globalGroup()));
    const Point five{760, 1045};
    const Point six{476, 841};
    const Point seven{660, 751};
    const Point eight{457, 648};
    const auto boat = boatAt(ambience, five);
    ASSERT_TRUE(boat);
    step(100ms);
    EXPECT_DOUBLE_EQ(boat->xScale, 1);
    const Millis out = sailTime(five, six) + sailTime(six, seven) + sailTime(seven, eight);
    // The return leg carries the 4000 ms delay itself, after a 1 ms leg at the far end. The extra
    // 4200 ms lets that wait run out, so the boat has turned by the time its mirroring is checked
    // below.
    step(out + 4200ms);
    expectLegs(log, boat,
               {{six, 0ms, sailTime(five, six)},
                {seven, 0ms, sailTime(six, seven)},
                {eight, 0ms, sailTime(seven, eight)},
                {eight, 0ms, 1ms},
                {seven, 4000ms, sailTime(eight, seven)}});
    EXPECT_DOUBLE_EQ(boat->xScale, -1);
    trialsDynEffect::clean(ambience);
}

// An eagle leaves (0, 1024) with its shadow 110 lower, for the far side in 16 to 18 s; another every 20 s.
TEST_F(AmbienceRoutes, EaglesCrossTheMapEveryTwentySeconds) {
    const TweenLog log;
    const auto ambience = trialsDynEffect::getEffectFunc(2)(display::newGroup(globalGroup()));
    std::vector<Group> eagles;
    for (const auto& sprite : objectsUnder<display::SpriteObject>(ambience)) {
        // The shadow's name begins with the eagle's name too, so it has to be excluded or one
        // eagle would be counted twice. The parent is kept because it carries both sprites and the
        // starting position.
        if (nameOf(sprite).starts_with("world_eagle") && !nameOf(sprite).starts_with("world_eagle_shadow")) {
            eagles.push_back(sprite->parent());
        }
    }
    ASSERT_EQ(eagles.size(), 1U);
    EXPECT_EQ(eagles[0]->position(), Point(0, 1024));
    const auto sprites = objectsUnder<display::SpriteObject>(eagles[0]);
    ASSERT_EQ(sprites.size(), 2U);
    EXPECT_EQ(sprites[0]->sequence(), "left_up");
    EXPECT_DOUBLE_EQ(sprites[0]->xScale, -0.4);
    EXPECT_DOUBLE_EQ(sprites[0]->yScale, 0.4);
    EXPECT_EQ(sprites[1]->sequence(), "left_up");
    EXPECT_DOUBLE_EQ(sprites[1]->xScale, -0.2);
    EXPECT_DOUBLE_EQ(sprites[1]->y - sprites[0]->y, 110);
    step(20100ms);
    std::vector<TweenLog::Made> flights;
    for (const auto& made : log.all()) {
        if (made.values.tag == "trialsEagleEffect") flights.push_back(made);
    }
    ASSERT_EQ(flights.size(), 2U);
    for (const auto& flight : flights) {
        EXPECT_GE(flight.values.time, 16000ms);
        EXPECT_LE(flight.values.time, 18000ms);
        // The fallbacks lie outside the accepted ranges, so a flight logged without an x or a y
        // fails here instead of passing unnoticed.
        const double x = flight.values.x.value_or(0);
        const double y = flight.values.y.value_or(1000);
        EXPECT_GE(x, 874);
        EXPECT_LE(x, 1174);
        EXPECT_EQ(x, std::floor(x));
        // The target lies within 150 of x 1024. Left of it the eagle ends at or above the top,
        // with y from -300 to 0; otherwise y runs from 0 to 300.
        if (x < 1024) {
            EXPECT_GE(y, -300);
            EXPECT_LE(y, 0);
        } else {
            EXPECT_GE(y, 0);
            EXPECT_LE(y, 300);
        }
    }
    trialsDynEffect::clean(ambience);
}

// A cloud fades in over the first fifth of its 23 to 25 s; two more come every 30 s.
TEST_F(AmbienceRoutes, CloudsFadeInAndComeInPairs) {
    const TweenLog log;
    const auto ambience = trialsDynEffect::getEffectFunc(1)(display::newGroup(globalGroup()));
    const auto cloudFades = [&] {
        std::vector<TweenLog::Made> fades;
        for (const auto& made : log.all()) {
            // A cloud may make other tweens under the same tag; the target alpha of 1 picks out
            // the fade in. The log is read afresh on each call, so the counts below are running
            // totals.
            if (made.values.tag == "trialsCloudEffect" && made.values.alpha == 1) fades.push_back(made);
        }
        return fades;
    };
    ASSERT_EQ(cloudFades().size(), 1U);
    const auto first = cloudFades().front();
    // A fifth of 23000 ms is 4600 ms and a fifth of 25000 ms is 5000 ms. This fade is logged
    // before any step, so the first cloud starts while the ambience is being built.
    EXPECT_GE(first.values.time, 4600ms);
    EXPECT_LE(first.values.time, 5000ms);
    EXPECT_DOUBLE_EQ(first.object->alpha, 0);
    EXPECT_TRUE(nameOf(first.object).starts_with("cloud"));
    step(29900ms);
    EXPECT_EQ(cloudFades().size(), 1U);
    step(1300ms);
    EXPECT_EQ(cloudFades().size(), 3U);
    trialsDynEffect::clean(ambience);
}

}  // namespace
