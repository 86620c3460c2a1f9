#include <fmt/format.h>

#include "core/globals.h"
#include "game/activities/model/competeRecords.h"
#include "game/activities/model/competeRules.h"
#include "game/activities/screens/competeDetail.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "tests/support/requestTest.h"

namespace {

using namespace testing;
class CompeteDetail : public RequestTest {
protected:
    static CompeteRecord record(std::int64_t endsIn) {
        return fromJson<CompeteRecord>(
            fmt::format(R"({{"Id": 7, "Name": "武林争锋", "IsAllianceActivity": 0, "EndTime": "{}"}})", in(endsIn)));
    }
};

bool isGrey(Object object) {
    for (; object; object = object->parent()) {
        if (object->effect == display::Effect::grayscale) return true;
    }
    return false;
}

/// Every shown text or image of this name, top first, then left first.
std::vector<inspect::Item> itemsNamed(const std::string& name) {
    std::vector<inspect::Item> found;
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) found.push_back(item);
    }
    std::ranges::sort(found, [](const auto& a, const auto& b) {
        const auto ca = a.bounds.center(), cb = b.bounds.center();
        return ca.y != cb.y ? ca.y < cb.y : ca.x < cb.x;
    });
    return found;
}

void settle(int frames = 10) {
    for (int frame = 0; frame < frames; ++frame) engine::step(50ms);
}

void tapAt(Point point) {
    input::postTouch(TouchPhase::began, point);
    input::postTouch(TouchPhase::ended, point);
    settle(4);
}

// The strip's steps stand grey until they are reached, and its glow shows once the fill is beyond three twentieths.
TEST_F(CompeteDetail, TheStripGreysTheStepsNotReachedAndShowsItsGlowBeyondThreeTwentieths) {
    struct Case {
        const char* figures;
        std::vector<std::pair<std::string, bool>> greyThresholds;
        bool glow;
    };
    const Case cases[] = {
        {R"("Point": 200, "PointList": [100, 300, 600])", {{"100", false}, {"300", true}, {"600", true}}, true},
        {R"("Point": 300, "PointList": [100, 300, 600])", {{"100", false}, {"600", true}}, true},
        {R"("Point": 900, "PointList": [100, 300], "IsAwardOpen": [1, 0])", {{"100", false}, {"300", true}}, true},
        {R"("AlliancePoint": 40, "PointList": [100])", {{"100", true}}, true},
        {R"("Point": 15, "PointList": [100])", {{"100", true}}, false},
        {R"("Point": 16, "PointList": [100])", {{"100", true}}, true},
        {R"("Point": 0, "PointList": [])", {}, false},
    };
    for (const auto& [figures, greyThresholds, glow] : cases) {
        SCOPED_TRACE(figures);
        const auto board = competeDetailDialog::create(CompeteKind::competition, record(3600));
        settle(8);
        answer(R"({"actionId": 11211, "ActivityId": 7})", fmt::format(R"({{"Stat": 0, {}}})", figures));
        settle();
        for (const auto& [threshold, grey] : greyThresholds) {
            const auto found = itemsNamed(threshold);
            ASSERT_FALSE(found.empty()) << threshold;
            EXPECT_EQ(isGrey(found.back().object), grey) << threshold;
        }
        EXPECT_EQ(itemsNamed("assets/unpack/progress_bar/bar_alliance_goal_light.png").size(), glow ? 1U : 0U);
        display::remove(board);
    }
}

// A target's table: the heads, a mark on each reached step that has awards, grey awards on the others, one to three
// awards centred in their column and 80 points apart.
TEST_F(CompeteDetail, ATargetsTableMarksTheReachedStepsAndGreysTheOthers) {
    const auto board = competeDetailDialog::create(CompeteKind::target, record(3600));
    settle(8);
    answer(R"({"actionId": 11211, "ActivityId": 7})",
           R"({"Stat": 0, "Point": 250, "IsTargetActivity": 1, "PointList": [100, 200, 300],
               "AwardList": [[[103, 0, 11]], [], [[103, 0, 31], [103, 0, 32], [103, 0, 33]]]})");
    settle();
    for (const char* head : {"积分要求", "奖励", "状态"}) EXPECT_EQ(itemsNamed(head).size(), 1U) << head;
    // Only the first step is reached with awards: the second is reached without any, and shows no mark.
    const auto marks = itemsNamed("get");
    ASSERT_EQ(marks.size(), 1U);
    ASSERT_FALSE(itemsNamed("100").empty());
    EXPECT_NEAR(marks[0].bounds.center().y, itemsNamed("100").back().bounds.center().y, 1);

    const auto count = [](const std::string& name) {
        const auto found = itemsNamed(name);
        EXPECT_EQ(found.size(), 1U) << name;
        return found.empty() ? inspect::Item{} : found[0];
    };
    const auto alone = count("11");
    const auto left = count("31"), middle = count("32"), right = count("33");
    EXPECT_FALSE(isGrey(alone.object));
    for (const auto& item : {left, middle, right}) EXPECT_TRUE(isGrey(item.object));
    EXPECT_NEAR(middle.bounds.center().x - left.bounds.center().x, 80, 0.5);
    EXPECT_NEAR(right.bounds.center().x - middle.bounds.center().x, 80, 0.5);
    // one award stands where the middle one of three does
    EXPECT_NEAR(alone.bounds.center().x, middle.bounds.center().x, 0.5);
    // a tap on an award tells its details
    tapAt(alone.bounds.center());
    EXPECT_EQ(itemsNamed("道具详情").size(), 1U);
    EXPECT_EQ(itemsNamed("数量 : 11").size(), 1U);
    display::remove(board);

    // More than three awards run on from the column's left, 80 points apart.
    const auto more = competeDetailDialog::create(CompeteKind::target, record(3600));
    settle(8);
    answer(R"({"actionId": 11211, "ActivityId": 7})",
           R"({"Stat": 0, "Point": 0, "IsTargetActivity": 1, "PointList": [500],
               "AwardList": [[[103, 0, 41], [103, 0, 42], [103, 0, 43], [103, 0, 44]]]})");
    settle();
    const auto first = count("41"), last = count("44");
    EXPECT_TRUE(isGrey(first.object));
    EXPECT_NEAR(last.bounds.center().x - first.bounds.center().x, 240, 0.5);
    EXPECT_LT(first.bounds.center().x, alone.bounds.center().x - 80);
    EXPECT_TRUE(itemsNamed("get").empty());
    display::remove(more);
}

// The countdown lowers its figure once a second, and says the event is over at the first tick that finds it spent.
TEST_F(CompeteDetail, TheCountdownTicksEachSecondAndEndsOnTheFirstTickAtNothing) {
    for (const auto& [endsIn, first, second] :
         {std::tuple{3, "0m3s", "0m2s"}, std::tuple{1, "0m1s", "已结束"}, std::tuple{-5, "0m0s", "已结束"}}) {
        SCOPED_TRACE(first);
        const auto board = competeDetailDialog::create(CompeteKind::competition, record(endsIn));
        engine::step(50ms);
        EXPECT_EQ(itemsNamed(first).size(), 1U);
        for (int frame = 1; frame < 19; ++frame) engine::step(50ms);
        EXPECT_EQ(itemsNamed(first).size(), 1U) << "before the second is out";
        engine::step(50ms);
        engine::step(50ms);
        EXPECT_EQ(itemsNamed(second).size(), 1U);
        EXPECT_TRUE(itemsNamed(first).empty());
        display::remove(board);
    }
}

// The first section stands open with its arrow turned over; a tap on the other header opens that one and turns the
// arrows, and a tap on the open one's header closes it.
TEST_F(CompeteDetail, TheSectionsArrowsTurnWithTheOpenSection) {
    const auto board = competeDetailDialog::create(CompeteKind::competition, record(3600));
    settle(8);
    answer(R"({"actionId": 11211, "ActivityId": 7})",
           R"({"Stat": 0, "Point": 5, "PointList": [100], "RankAward": [[103, 0, 5]]})");
    settle();
    // Both arrows, shown or scrolled away, in the order of their sections.
    const auto rotations = [&board] {
        std::vector<double> turned;
        display::forEachLeaf(board, [&turned](display::DisplayObject& leaf) {
            const auto* image = dynamic_cast<const display::ImageObject*>(&leaf);
            if (image && image->frame().name == "arrow_down") turned.push_back(image->rotation);
        });
        return turned;
    };
    EXPECT_THAT(rotations(), ElementsAre(180, 0));
    ASSERT_EQ(itemsNamed("排名奖励").size(), 1U);
    tapAt(itemsNamed("排名奖励")[0].bounds.center());
    settle();
    EXPECT_THAT(rotations(), ElementsAre(0, 180));
    EXPECT_EQ(itemsNamed("第1名").size(), 1U);
    tapAt(itemsNamed("排名奖励")[0].bounds.center());
    settle();
    EXPECT_THAT(rotations(), ElementsAre(0, 0));
    EXPECT_TRUE(itemsNamed("第1名").empty());
    display::remove(board);
}

// The awards of every rank that this run already has open a moment after the tap, without asking; others are asked
// for with the event's id.
TEST_F(CompeteDetail, KeptRankAwardsOpenTenMillisecondsAfterTheTap) {
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept);
        const auto id = kept ? 9107 : 9108;
        if (kept) {
            competeRules::keepRankAwards(
                "9107", fromJson<std::vector<RankAwardEntry>>(R"([{"RankRange": [4, 10], "Award": [[103, 0, 5]]}])"));
        }
        const auto board = competeDetailDialog::create(
            CompeteKind::competition,
            fromJson<CompeteRecord>(fmt::format(R"({{"Id": {}, "Name": "武林争锋", "EndTime": "{}"}})", id, in(3600))));
        settle(8);
        answer(fmt::format(R"({{"actionId": 11211, "ActivityId": {}}})", id),
               R"({"Stat": 0, "Point": 5, "PointList": [100], "RankAward": [[103, 0, 5]]})");
        settle();
        ASSERT_EQ(itemsNamed("排名奖励").size(), 1U);
        tapAt(itemsNamed("排名奖励")[0].bounds.center());
        settle();
        const auto button = itemsNamed("查看所有奖励");
        ASSERT_FALSE(button.empty());
        input::postTouch(TouchPhase::began, button[0].bounds.center());
        input::postTouch(TouchPhase::ended, button[0].bounds.center());
        engine::step(1ms);
        if (kept) {
            EXPECT_FALSE(hasSent());
            engine::step(8ms);
            EXPECT_TRUE(itemsNamed("第4名-10名").empty()) << "not before 10 ms";
            engine::step(2ms);
            EXPECT_EQ(itemsNamed("第4名-10名").size(), 1U);
        } else {
            answer(R"({"actionId": 11221, "ActivityId": 9108})",
                   R"({"Stat": 0, "RankAwardList": [{"RankRange": [4, 10], "Award": [[103, 0, 5]]}]})");
            settle();
            EXPECT_EQ(itemsNamed("第4名-10名").size(), 1U);
        }
        globalGroup()->removeChildren();
    }
}

}  // namespace
