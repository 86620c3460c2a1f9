#include <gmock/gmock.h>

#include "core/runtime/runtime.h"
#include "game/trials/screens/lostSkillParts.h"
#include "platform/input.h"
#include "tests/support/displayTree.h"
#include "tests/support/requestTest.h"
#include "tests/support/tweenLog.h"

namespace {

using lostSkillMod::Potency;

// A class at rank 2 (cap 10, two potencies unlocked), with costs that a raise can run short of.
class PotencyRows : public RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        table("TcJobRank", R"([{"JobId": 1, "Rank": 2, "MaxPotencyLv": 10, "PotencyList": [1, 2]}])");
        table("TcPotencyLevel", R"([
            {"JobId": 1, "PotencyId": 1, "Lv": 1, "Cost": 1000, "Effect": [{"Attribute": "Wugong", "Value": 5}]},
            {"JobId": 1, "PotencyId": 1, "Lv": 2, "Cost": 3000, "Effect": [{"Attribute": "Wugong", "Value": 7}]},
            {"JobId": 1, "PotencyId": 1, "Lv": 3, "Cost": 9000, "Effect": [{"Attribute": "Wugong", "Value": 9}]},
            {"JobId": 1, "PotencyId": 2, "Lv": 3, "Cost": 500, "Effect": [{"Attribute": "Shenfa", "Value": 4}]},
            {"JobId": 1, "PotencyId": 2, "Lv": 4, "Cost": 9900, "Effect": [{"Attribute": "Shenfa", "Value": 6}]}])");
        runtime::data::Role.Essence = 12345;
    }

    static void wait(Millis span) { pass(span); }

    static std::vector<Object> shownEnding(std::string_view ending) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.ends_with(ending)) found.push_back(item.object);
        }
        return found;
    }

    static void tapOn(const Object& object) {
        const Point at = object->localToContent();
        input::postTouch(TouchPhase::began, at);
        input::postTouch(TouchPhase::ended, at);
        wait(4ms);
    }

    /// The "提升" texts in row order, and whether each stands on a greyed button.
    static std::vector<bool> greyedButtons() {
        auto buttons = shownEnding("提升");
        std::ranges::sort(buttons, {}, [](const Object& object) { return object->localToContent().y; });
        std::vector<bool> greyed;
        double last = -1000;
        for (const auto& text : buttons) {
            // A button's text is drawn twice, a few points apart.
            if (text->localToContent().y - last < 20) continue;
            last = text->localToContent().y;
            greyed.push_back(text->effect == display::Effect::grayscale);
        }
        return greyed;
    }

    void open(std::vector<Potency> potencies) {
        potencyDialog::create(1, 2, potencies, {});
        wait(400ms);
    }
};

TEST_F(PotencyRows, RowsShowLevelsGainsCostsAndLocks) {
    open({{.PotencyId = 1, .Lv = 1}});
    // The essence and the costs are grouped by thousands.
    EXPECT_EQ(shownEnding("12,345").size(), 1U);
    EXPECT_EQ(shownEnding("3,000").size(), 1U);
    // A potency missing from the reply stands at level 0 with no gain; its next level costs 500.
    EXPECT_EQ(shownEnding("lv1").size(), 1U);
    EXPECT_EQ(shownEnding("lv0").size(), 1U);
    EXPECT_EQ(shownEnding("+5").size(), 1U);
    EXPECT_EQ(shownEnding("+0").size(), 1U);
    // Level 1 of the second potency has no cost: it counts as at the cap.
    EXPECT_EQ(shownEnding("等级已达上限").size(), 1U);
    EXPECT_TRUE(shownEnding("500").empty());
    // Two potencies are unlocked: the third and fourth rows ask for their star and offer no raise.
    EXPECT_EQ(shownEnding("需要3星力士解锁").size(), 1U);
    EXPECT_EQ(shownEnding("需要4星力士解锁").size(), 1U);
    EXPECT_TRUE(shownEnding("需要2星力士解锁").empty());
    EXPECT_EQ(greyedButtons().size(), 1U);
    // Rows 172 points apart, each titled with the class and its attribute.
    const std::array<const char*, 4> titles{"力士武功", "力士身法", "力士内力", "力士经脉"};
    const double top = shownEnding(titles[0]).front()->localToContent().y;
    for (std::size_t row = 1; row < titles.size(); ++row) {
        const auto title = shownEnding(titles[row]);
        ASSERT_EQ(title.size(), 1U) << titles[row];
        EXPECT_DOUBLE_EQ(title.front()->localToContent().y - top, 172.0 * static_cast<double>(row)) << titles[row];
    }
}

TEST_F(PotencyRows, TheScreenSlidesInAndOutInAThirdOfASecond) {
    const TweenLog log;
    potencyDialog::create(1, 2, {}, {});
    const auto screen = globalGroup()->child(globalGroup()->numChildren() - 1);
    const auto in = log.on(screen);
    ASSERT_EQ(in.size(), 1U);
    EXPECT_EQ(in[0].values.time, 300ms);
    EXPECT_EQ(in[0].values.delay, 0ms);
    EXPECT_EQ(in[0].values.y, 0);
    EXPECT_DOUBLE_EQ(screen->y, SCREEN_H);
    wait(310ms);
    EXPECT_DOUBLE_EQ(screen->y, 0);
    // A nearly clear layer under the board takes every touch.
    const auto layers = objectsUnder<uiMod::MaskObject>(screen);
    ASSERT_FALSE(layers.empty());
    EXPECT_DOUBLE_EQ(layers.front()->alpha, 0.01);

    const auto close = shownEnding("btn_rect_close");
    ASSERT_EQ(close.size(), 1U);
    tapOn(close.front());
    const auto out = log.on(screen);
    ASSERT_EQ(out.size(), 2U);
    EXPECT_EQ(out[1].values.time, 300ms);
    EXPECT_EQ(out[1].values.y, SCREEN_H);
    EXPECT_FALSE(screen->isRemoved());
    wait(310ms);
    EXPECT_TRUE(screen->isRemoved());
}

TEST_F(PotencyRows, ARaiseAnnouncesTheGainAndGreysWhatCanNoLongerBePaid) {
    open({{.PotencyId = 1, .Lv = 1}, {.PotencyId = 2, .Lv = 3}});
    EXPECT_THAT(greyedButtons(), testing::ElementsAre(false, false));
    tapOn(shownEnding("提升").front());
    answer(R"({"actionId": 13005, "JobId": 1, "PotencyId": 1})",
           R"({"Stat": 0, "Level": 2, "Essence": 400, "Attribute": [7, 0, 0, 0], "Power": 9})");
    wait(200ms);
    EXPECT_EQ(shownEnding("lv2").size(), 2U);
    EXPECT_EQ(shownEnding("+12").size(), 1U);
    EXPECT_EQ(shownEnding("400").size(), 1U);
    EXPECT_EQ(shownEnding("9,000").size(), 1U);
    // Both rows' next levels now cost more than the 400 left: the raised one and the other are greyed.
    EXPECT_THAT(greyedButtons(), testing::ElementsAre(true, true));
    EXPECT_EQ(shownEnding("恭喜你！力士武功提升到").size(), 1U);
    EXPECT_EQ(shownEnding("武功:+5").size(), 1U);
    EXPECT_EQ(shownEnding("→12").size(), 1U);
}

TEST_F(PotencyRows, ARaiseShortOfEssenceStillAsksTheServer) {
    runtime::data::Role.Essence = 400;
    open({{.PotencyId = 1, .Lv = 1}, {.PotencyId = 2, .Lv = 3}});
    EXPECT_THAT(greyedButtons(), testing::ElementsAre(true, true));
    tapOn(shownEnding("提升").back());
    answer(R"({"actionId": 13005, "JobId": 1, "PotencyId": 2})", R"({"Stat": 1, "Info": "精华不足"})");
    wait(200ms);
    EXPECT_THAT(prompts, testing::Contains("精华不足"));
    EXPECT_EQ(shownEnding("lv3").size(), 1U);
    EXPECT_EQ(shownEnding("400").size(), 1U);
    EXPECT_EQ(shownEnding("9,900").size(), 1U);
    EXPECT_TRUE(shownEnding("恭喜你！力士身法提升到").empty());
}

}  // namespace
