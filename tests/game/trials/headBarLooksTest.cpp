#include <gmock/gmock.h>

#include "core/runtime/serverClock.h"
#include "game/trials/screens/trialsMainUi.h"
#include "tests/game/common/screenTest.h"
#include "tests/support/displayTree.h"

namespace {

class HeadBarLooks : public CommonScreenTest {
protected:
    TrialsMainUi open(int chapter) {
        bar_ = display::make<TrialsMainUiObject>(globalGroup(), chapter);
        wait(10ms);
        return bar_;
    }

    void TearDown() override {
        if (bar_) bar_->clean();
        CommonScreenTest::TearDown();
    }

    static Object buttonOf(const TrialsMainUi& bar, int chapter) {
        const auto name = "icon_trials_" + std::to_string(chapter) + ".png";
        for (const auto& image : objectsUnder<display::ImageObject>(bar)) {
            const auto names = inspect::namesUnder(image, 1);
            if (!names.empty() && names.front().name.ends_with("/" + name)) return image->parent();
        }
        return {};
    }

    TrialsMainUi bar_;
};

// Chapters 10 to 18 take the regions of 1 to 9 again.
TEST_F(HeadBarLooks, EachChapterNamesItsRegion) {
    const std::array<const char*, 9> regions{"江南", "东南", "东洲", "东北", "朔北", "西北", "西境", "西南", "京师"};
    for (int chapter = 1; chapter <= 18; ++chapter) {
        SCOPED_TRACE(chapter);
        const auto bar = open(chapter);
        const char* region = regions[static_cast<std::size_t>((chapter - 1) % 9)];
        EXPECT_TRUE(isShown(region));
        bool found = false;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name.starts_with("第" + std::to_string(chapter) + "章 ")) found = true;
        }
        EXPECT_TRUE(found);
        bar->clean();
        bar->removeSelf();
        bar_ = nullptr;
        for (int left = globalGroup()->numChildren(); left > 0; --left) globalGroup()->child(left - 1)->removeSelf();
    }
}

// The strip brings a chapter's button to the middle of the screen, but never scrolls past -1650 or 0; buttons stand
// 125 apart, the selected one at its full size and the others at 0.8.
TEST_F(HeadBarLooks, TheStripCentresAChapterWithinItsEnds) {
    const auto bar = open(1);
    const struct {
        int chapter;
        double x;
    } cases[] = {{1, 62.5}, {2, 187.5}, {3, 312.5}, {4, 320}, {9, 320}, {16, 320}, {17, 412.5}, {18, 537.5}};
    for (const auto& [chapter, x] : cases) {
        SCOPED_TRACE(chapter);
        std::optional<Point> place;
        bar->btnScrollChapter(chapter, 0ms, [&](Point at) { place = at; });
        wait(50ms);
        ASSERT_TRUE(place);
        EXPECT_DOUBLE_EQ(place->x, x);
        EXPECT_DOUBLE_EQ(place->y, 990);
    }
    EXPECT_DOUBLE_EQ(buttonOf(bar, 2)->x - buttonOf(bar, 1)->x, 125);
    EXPECT_DOUBLE_EQ(buttonOf(bar, 18)->x - buttonOf(bar, 1)->x, 125 * 17);
    bar->setSelectChapterBtn(5);
    for (int chapter = 1; chapter <= 18; ++chapter) {
        EXPECT_DOUBLE_EQ(buttonOf(bar, chapter)->xScale, chapter == 5 ? 1 : 0.8) << chapter;
    }
}

// The rules: four paragraphs under "说明".
TEST_F(HeadBarLooks, TheRulesTellHowChallengesWork) {
    open(1);
    for (int left = globalGroup()->numChildren(); left > 0; --left) {
        if (globalGroup()->child(left - 1) != bar_) globalGroup()->child(left - 1)->removeSelf();
    }
    const auto info = shown("btn_info");
    ASSERT_EQ(info.size(), 1U);
    tap(info.front()->localToContent());
    wait(400ms);
    for (const char* text :
         {"说明", "1、每次进攻胜利后或扫荡关卡需消耗1点挑战次数,挑战次数每2小时恢复1点,提高VIP等级可购买更多挑战次数。",
          "2、部分关卡可重复攻打,三星关卡可进行快速扫荡。", "3、每一章节获得相应星级后可领取星级奖励。",
          "4、攻打关卡战损的侍卫50%进入医馆，50%直接治疗恢复。"}) {
        EXPECT_TRUE(isShown(text)) << text;
    }
}

// Below the cap the count line shows the time to the next challenge in full; at or above it, no countdown.
TEST_F(HeadBarLooks, TheCountLineShowsTheChallengesAndTheirCountdown) {
    runtime::data::Role.CurrentTrain = 12;
    runtime::data::Role.LastUseTrainTime = serverClock::nowText();
    open(1);
    wait(1100ms);
    EXPECT_TRUE(isShown("剩余挑战次数 : 12/10"));
    for (const auto& item : inspect::visibleItems()) EXPECT_FALSE(item.name.starts_with("(")) << item.name;
    bar_->clean();
    bar_->removeSelf();

    // Spent at the cap: the next challenge comes back a period (two hours as shipped) later, counted down in full.
    runtime::data::Role.CurrentTrain = 9;
    open(1);
    wait(1100ms);
    EXPECT_TRUE(isShown("剩余挑战次数 : 9/10"));
    EXPECT_TRUE(isShown("(2h0m0s)"));
    passSeconds(1);
    wait(1000ms);
    EXPECT_TRUE(isShown("(1h59m59s)"));
}

}  // namespace
