/*
 * Shows the box for an empty view by its text number and checks where its parts stand and what its
 * texts say. createNullViewTips puts the parts into the global group, and item() finds them again
 * by name among the visible items. Because that group outlives a single box, it is emptied between
 * boxes and after each test.
 */
#include "game/common/smallWidgets.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class EmptyTips : public CommonScreenTest {
protected:
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    // Matches the end of the name, so a picture is found whatever path precedes its file name. The
    // first match wins; a miss fails the test but does not stop it.
    static inspect::Item item(const std::string& name) {
        for (const auto& each : inspect::visibleItems()) {
            if (each.name.ends_with(name)) return each;
        }
        ADD_FAILURE() << name << " is not shown";
        return {};
    }
};

// The title stands 50 inside the box's left edge and 45 above its middle, the body 55 below the title, and the figure
// has its lower right corner 320 right of and 60 below the middle.
TEST_F(EmptyTips, TheTitleTheBodyAndTheFigureStandAboutTheBox) {
    // With the middle at (320, 500), the figure's corner falls on 320 + 320 = 640 and 500 + 60 =
    // 560, the title on 500 - 45 = 455 and the body on 455 + 55 = 510.
    gameUiMod::createNullViewTips(globalGroup(), 31, {320, 500});
    wait(10ms);
    const auto box = item("prompt_bg_box");
    EXPECT_EQ(box.bounds.center(), (Point{320, 500}));
    const auto figure = item("npc_0.png");
    EXPECT_NEAR(figure.bounds.xMax, 640, 0.5);
    EXPECT_NEAR(figure.bounds.yMax, 560, 0.5);
    const auto title = item("暂无消息");
    EXPECT_NEAR(title.bounds.xMin, box.bounds.xMin + 50, 0.5);
    EXPECT_NEAR(title.bounds.center().y, 455, 0.5);
    EXPECT_EQ(title.object.as<display::TextObject>()->fontSize(), 26 + addTxtSize);
    EXPECT_EQ(title.object->fill, uiMod::getNewColorParams(1));
    const auto body = item("镖路上一切平安。");
    EXPECT_NEAR(body.bounds.xMin, box.bounds.xMin + 50, 0.5);
    EXPECT_NEAR(body.bounds.center().y, 510, 0.5);
    EXPECT_EQ(body.object.as<display::TextObject>()->fontSize(), 24 + addTxtSize);
}

TEST_F(EmptyTips, AFillTakesThePlaceOfEveryMarkAndANumberWithoutTextsShowsTheBoxAlone) {
    gameUiMod::createNullViewTips(globalGroup(), 28, SCREEN_CENTER, "12");
    wait(10ms);
    EXPECT_TRUE(isShown("城主等级达到12级后开启日常任务。"));
    globalGroup()->removeChildren();
    // With no fill given, the mark stays in the sentence as it is.
    gameUiMod::createNullViewTips(globalGroup(), 28);
    wait(10ms);
    EXPECT_TRUE(isShown("城主等级达到#级后开启日常任务。"));
    globalGroup()->removeChildren();
    gameUiMod::createNullViewTips(globalGroup(), 3);
    wait(10ms);
    EXPECT_TRUE(isShown("prompt_bg_box"));
    EXPECT_TRUE(isShown("npc_0.png"));
    int texts = 0;
    // Counts text items of any wording, so a stray title or body would be noticed too.
    for (const auto& each : inspect::visibleItems()) texts += each.kind == inspect::Item::Kind::text ? 1 : 0;
    EXPECT_EQ(texts, 0);
}

}  // namespace
