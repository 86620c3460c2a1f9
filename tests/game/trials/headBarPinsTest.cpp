/*
 * Builds the trials head bar for a chapter and checks the names of what is visible: region, title,
 * pictures, challenge count and countdown. A bar goes into the global group, its names are
 * gathered after a short wait, and closing it empties the group. Each bar has to be closed before
 * the next is opened, or the names of both would be found together.
 */
#include <gmock/gmock.h>

#include "game/trials/screens/trialsMainUi.h"
#include "tests/game/common/screenTest.h"

namespace {

using testing::Contains;

class HeadBarPins : public CommonScreenTest {
protected:
    void SetUp() override {
        CommonScreenTest::SetUp();
        // Chapters 4 and 13 share a region, as (13 - 1) % 9 = 3, but have names of their own;
        // chapter 5 is left without a row.
        table("TcTrainChapter", R"([{"Id": 4, "Name": "北风"}, {"Id": 13, "Name": "雪原"}])");
    }

    static std::vector<std::string> seen() {
        wait(20ms);
        std::vector<std::string> names;
        for (const auto& item : inspect::visibleItems()) names.push_back(item.name);
        return names;
    }

    static TrialsMainUi open(int chapter) { return display::make<TrialsMainUiObject>(globalGroup(), chapter); }

    static void close(const TrialsMainUi& bar) {
        bar->clean();
        bar->removeSelf();
        globalGroup()->removeChildren();
    }
};

TEST_F(HeadBarPins, EachChapterNamesItsRegion) {
    const char* regions[] = {"江南", "东南", "东洲", "东北", "朔北", "西北", "西境", "西南", "京师"};
    for (int chapter = 1; chapter <= 18; ++chapter) {
        const auto bar = open(chapter);
        EXPECT_THAT(seen(), Contains(regions[(chapter - 1) % 9])) << chapter;
        close(bar);
    }
    const auto bar = open(13);
    EXPECT_THAT(seen(), Contains("第13章 雪原"));
    close(bar);
    const auto unnamed = open(5);
    // Without a row the title stops after the number and its space.
    EXPECT_THAT(seen(), Contains("第5章 "));
    close(unnamed);
}

TEST_F(HeadBarPins, TheBarWearsItsPictures) {
    const auto bar = open(1);
    const auto names = seen();
    EXPECT_THAT(names, Contains("assets/unpack/bg/trials_main_ui_bg.jpg"));
    EXPECT_THAT(names, Contains("assets/unpack/icon/trials/icon_trials_light.png"));
    EXPECT_THAT(names, Contains("assets/unpack/icon/trials/icon_trials_bg.png"));
    EXPECT_THAT(names, Contains("assets/unpack/icon/trials/icon_trials_1.png"));
    EXPECT_THAT(names, Contains("assets/unpack/icon/trials/icon_trials_2.png"));
    close(bar);
}

// The count line reads against the cap; above the cap the countdown goes, below it the time left stands in brackets.
TEST_F(HeadBarPins, TheCountLineAndItsCountdown) {
    table("ConfigEnvSet", R"({"MaxTrainChallengeTimes": 10, "TrainChallengeAddTime": 7200})");
    role.CurrentTrain = 12;
    auto bar = open(1);
    auto names = seen();
    EXPECT_THAT(names, Contains("剩余挑战次数 : 12/10"));
    for (const auto& name : names) EXPECT_FALSE(name.starts_with("(")) << name;
    close(bar);

    role.CurrentTrain = 3;
    // Last used at this moment, so the whole period is still to run: 7200 seconds read as 2h0m0s.
    role.LastUseTrainTime = in(0);
    bar = open(1);
    names = seen();
    EXPECT_THAT(names, Contains("剩余挑战次数 : 3/10"));
    EXPECT_THAT(names, Contains("(2h0m0s)"));
    close(bar);
}

}  // namespace
