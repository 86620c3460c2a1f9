/*
 * Checks how a star-up looks and when its parts happen: first the stamp of the last star alone,
 * then the whole celebration screen around it. The stamp test follows one timeline, reading logged
 * tweens and live objects between waits, so a change to one wait shifts every check after it. The
 * celebration tests load their rank tables before the screen is built, then find pictures by the
 * ending of their names and texts by what is shown.
 */
#include <gmock/gmock.h>

#include "game/trials/screens/lostSkillParts.h"
#include "platform/shapes.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"
#include "tests/support/tweenLog.h"

namespace {

using StarUpLooks = CommonScreenTest;

std::string nameOf(const Object& object) {
    const auto names = inspect::namesUnder(object, 1);
    return names.empty() ? std::string() : names.front().name;
}

// Counts direct children only; an object that is not among them gets the number of children. A
// later child is drawn over an earlier one.
std::ptrdiff_t indexIn(const Group& group, const Object& object) {
    return std::ranges::find(group->children(), object) - group->children().begin();
}

// Searches the whole tree below root and compares only the end of the name, so whatever stands
// before it does not matter.
std::vector<Image> imagesNamed(const Object& root, std::string_view name) {
    std::vector<Image> found;
    for (const auto& image : objectsUnder<display::ImageObject>(root)) {
        if (nameOf(image).ends_with(name)) found.push_back(image);
    }
    return found;
}

// Rank 3 stamped at (300, 500): three stars and three glows, 40 apart, the last star stamped in after half a second.
TEST_F(StarUpLooks, TheStampSealsTheLastStarAndFlashesTheGlows) {
    const TweenLog log;
    const auto group = display::newGroup(globalGroup());
    lostSkillStarUp::starStamp(group, 3, {300, 500}, counter());
    const auto rects = objectsUnder<display::ShapeObject>(group);
    ASSERT_EQ(rects.size(), 1U);
    const auto cover = rects.front();
    EXPECT_DOUBLE_EQ(cover->alpha, 0.01);
    EXPECT_DOUBLE_EQ(cover->width(), SCREEN_W);
    EXPECT_DOUBLE_EQ(cover->height(), SCREEN_H);

    const auto stars = imagesNamed(group, "trials_star");
    const auto glows = imagesNamed(group, "star2");
    ASSERT_EQ(stars.size(), 3U);
    ASSERT_EQ(glows.size(), 3U);
    const std::array<double, 3> xs{260, 300, 340};
    for (std::size_t index = 0; index < 3; ++index) {
        EXPECT_DOUBLE_EQ(stars[index]->localToContent().x, xs[index]) << index;
        EXPECT_DOUBLE_EQ(stars[index]->localToContent().y, 500) << index;
        EXPECT_DOUBLE_EQ(glows[index]->localToContent().x, xs[index]) << index;
        EXPECT_DOUBLE_EQ(glows[index]->alpha, 0) << index;
        // Each glow lies over its star.
        EXPECT_GT(indexIn(group, glows[index]), indexIn(group, stars[index])) << index;
    }
    EXPECT_TRUE(stars[0]->isVisible);
    EXPECT_TRUE(stars[1]->isVisible);
    EXPECT_FALSE(stars[2]->isVisible);

    // 496 ms falls just short of the half second and 8 ms more just past it, so the star must
    // appear between the two.
    wait(496ms);
    EXPECT_FALSE(stars[2]->isVisible);
    EXPECT_TRUE(log.on(stars[2]).empty());
    wait(8ms);
    EXPECT_TRUE(stars[2]->isVisible);
    const auto stamp = log.on(stars[2]);
    ASSERT_FALSE(stamp.empty());
    const auto& seal = stamp.front().values;
    EXPECT_EQ(seal.time, 80ms);
    EXPECT_EQ(seal.delay, 0ms);
    EXPECT_EQ(seal.scale, 1);
    EXPECT_EQ(seal.rotation, 0);
    EXPECT_EQ(seal.alpha, 1);
    EXPECT_EQ(seal.easing, easing::linear);
    EXPECT_EQ(seal.tag, lostSkillStarUp::starUpTag);
    // It starts opaque, twelve times its size and turned 45 degrees.
    EXPECT_NEAR(stars[2]->xScale, 12, 0.6);
    // Up to 4 ms of the 80 ms seal may already have run. Being linear, it has then taken 11 × 4 /
    // 80 = 0.55 off the scale and 45 × 4 / 80 = 2.25 off the turn, inside both tolerances.
    EXPECT_NEAR(stars[2]->rotation, 45, 3);
    EXPECT_DOUBLE_EQ(stars[2]->alpha, 1);
    EXPECT_TRUE(log.on(glows[0]).empty());

    // The shake after the seal has no range: the star stays where it landed.
    wait(80ms);
    for (const auto& made : log.on(stars[2])) {
        EXPECT_DOUBLE_EQ(made.values.x.value_or(340), 340);
        EXPECT_DOUBLE_EQ(made.values.y.value_or(500), 500);
    }
    wait(250ms);
    for (const auto& glow : glows) {
        const auto made = log.on(glow);
        // A glow that started early may already have its fade as well, so at least one tween is
        // asked for here and exactly two after the next 300 ms.
        ASSERT_GE(made.size(), 1U);
        expectTween(made[0], {.time = 300ms, .delay = 0ms, .alpha = 1, .tag = lostSkillStarUp::starUpTag});
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(cover->isRemoved());
    wait(300ms);
    for (const auto& glow : glows) {
        const auto made = log.on(glow);
        ASSERT_EQ(made.size(), 2U);
        expectTween(made[1], {.time = 100ms, .delay = 100ms, .alpha = 0, .tag = lostSkillStarUp::starUpTag});
    }
    wait(300ms);
    // 504 + 80 + 250 + 300 + 300 = 1434 ms have passed: the fade has had its 100 ms delay and 100
    // ms run, and the cover goes along with the callback.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cover->isRemoved());
    for (const auto& glow : glows) EXPECT_NEAR(glow->alpha, 0, 1e-9);
}

// A star-up from rank 0 to 1 of a class with three attribute gains and a first potency.
class StarUpCelebration : public StarUpLooks {
protected:
    void SetUp() override {
        StarUpLooks::SetUp();
        // Rank 1 is shown against rank 0, so both rows are needed: the cap goes from 2 to 7 and
        // potency 11 is new. Rank 2 repeats the potency list, for the case with nothing to unlock.
        table("TcJobRank", R"([
            {"JobId": 3, "Rank": 0, "MaxPotencyLv": 2, "PotencyList": [], "Effect": []},
            {"JobId": 3, "Rank": 1, "MaxPotencyLv": 7, "PotencyList": [11],
             "Effect": [{"Attribute": "Neili", "Value": 15}, {"Attribute": "Wugong", "Value": 6},
                        {"Attribute": "Jingmai", "Value": 9}]},
            {"JobId": 3, "Rank": 2, "MaxPotencyLv": 9, "PotencyList": [11],
             "Effect": [{"Attribute": "Shenfa", "Value": 4}]}])");
        table("TcPotency", R"([{"Id": 11, "Name": "金刚不坏"}])");
    }

    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong count is recorded
    // and the test goes on. With no match the result is empty, and callers must test it before
    // use.
    static Object only(std::string_view text) {
        const auto found = shown(text);
        EXPECT_EQ(found.size(), 1U) << text;
        return found.empty() ? Object() : found.front();
    }
};

TEST_F(StarUpCelebration, TheTitleAndItsShineStandOverTheClassPicture) {
    lostSkillStarUp::showCelebration(3, 1, {});
    const auto screen = globalGroup()->child(0);
    const auto shine = imagesNamed(screen, "star_upgrade_3.png");
    ASSERT_EQ(shine.size(), 1U);
    const auto first = imagesNamed(screen, "text_star_up_1");
    const auto second = imagesNamed(screen, "text_star_up_2");
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_EQ(first.front()->localToContent(), second.front()->localToContent());
    const auto& light = second.front();
    EXPECT_DOUBLE_EQ(light->maskScaleX, 0.5);
    EXPECT_DOUBLE_EQ(light->maskScaleY, 1);
    EXPECT_DOUBLE_EQ(light->maskX, -180);
    wait(11ms);
    EXPECT_DOUBLE_EQ(light->maskX, -176);
    // From -176 it passes 200 after 95 more steps and goes back to -180.
    wait(940ms);
    // 94 steps of 4 in 940 ms: -176 + 376 = 200. One more would give 204, past the end, so the
    // mask starts over.
    EXPECT_DOUBLE_EQ(light->maskX, 200);
    wait(10ms);
    EXPECT_DOUBLE_EQ(light->maskX, -180);
}

TEST_F(StarUpCelebration, TheStarsLandAt530AndRiseBeforeTheGainsAreWritten) {
    const TweenLog log;
    lostSkillStarUp::showCelebration(3, 1, {});
    const auto screen = globalGroup()->child(0);
    const auto stars = imagesNamed(screen, "trials_star");
    ASSERT_EQ(stars.size(), 1U);
    EXPECT_DOUBLE_EQ(stars.front()->localToContent().x, HALF_W);
    EXPECT_DOUBLE_EQ(stars.front()->localToContent().y, 530);
    const auto picture = imagesNamed(screen, "star_upgrade_3.png").front();
    const double pictureY = picture->localToContent().y;
    wait(1400ms);
    // A glow's fade also lasts 100 ms but sets no y, so both conditions are needed to pick out the
    // rise.
    const auto rise = std::ranges::find_if(
        log.all(), [](const TweenLog::Made& made) { return made.values.y && made.values.time == 100ms; });
    ASSERT_NE(rise, log.all().end());
    EXPECT_EQ(rise->values.tag, lostSkillStarUp::starUpTag);
    wait(300ms);
    EXPECT_DOUBLE_EQ(stars.front()->localToContent().y, 530 - 130);
    EXPECT_DOUBLE_EQ(picture->localToContent().y, pictureY - 130);
    // Two gains to a row, the third alone on the next row 35 lower; each name by its key.
    const auto neili = only("内力 : ");
    const auto wugong = only("武功 : ");
    const auto jingmai = only("经脉 : ");
    ASSERT_TRUE(neili && wugong && jingmai);
    EXPECT_DOUBLE_EQ(neili->localToContent().y, wugong->localToContent().y);
    EXPECT_LT(neili->localToContent().x, wugong->localToContent().x);
    EXPECT_DOUBLE_EQ(jingmai->localToContent().y - neili->localToContent().y, 35);
    EXPECT_LT(jingmai->localToContent().x, HALF_W);
    EXPECT_GT(wugong->localToContent().x, HALF_W);
    for (const char* text : {"+15", "+6", "+9", "星级:", "→1", "潜能最高等级:", "→7", "●   潜能解锁", "金刚不坏"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
    // 身法 is a gain of rank 2 alone, so it would show here if the wrong row were read.
    EXPECT_FALSE(isShown("身法 : "));
    // The rank below and its cap stand before the arrows.
    const auto ranks = only("星级:");
    const auto caps = only("潜能最高等级:");
    ASSERT_TRUE(ranks && caps);
    // Figures as short as 0 or 2 may also stand elsewhere on the screen, so one counts only to the
    // right of its label and within a point of its height.
    const auto onLineOf = [](const Object& label, std::string_view text) {
        return std::ranges::any_of(shown(text), [&](const Object& object) {
            return std::abs(object->localToContent().y - label->localToContent().y) < 1 &&
                   object->localToContent().x > label->localToContent().x;
        });
    };
    EXPECT_TRUE(onLineOf(ranks, "0"));
    EXPECT_TRUE(onLineOf(ranks, "→1"));
    EXPECT_TRUE(onLineOf(caps, "2"));
    EXPECT_TRUE(onLineOf(caps, "→7"));
    EXPECT_GT(caps->localToContent().y, ranks->localToContent().y);
}

TEST_F(StarUpCelebration, TapsBeforeTheGainsAreWrittenDoNothing) {
    lostSkillStarUp::showCelebration(3, 2, counter());
    const auto screen = globalGroup()->child(0);
    // Taps fall every 200 ms up to 1200 ms, before the gains are written; the further second below
    // takes the screen past that moment, and only then does a tap close it.
    for (int step = 0; step < 6; ++step) {
        wait(200ms);
        tap();
    }
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(screen->isRemoved());
    wait(1s);
    // Rank 2's potency list is no longer than rank 1's: nothing is unlocked.
    EXPECT_TRUE(isShown("→9"));
    EXPECT_FALSE(isShown("●   潜能解锁"));
    EXPECT_FALSE(isShown("金刚不坏"));
    tap();
    wait(10ms);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(screen->isRemoved());
}

}  // namespace
