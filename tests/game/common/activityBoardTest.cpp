/*
 * Puts the activity board's frame into the global group and checks its title, pictures and close
 * button by what is visible on screen. One test leaves title and picture to their defaults, the
 * other passes its own.
 */
#include "game/common/activityBoard.h"
#include "platform/text.h"
#include "tests/game/common/screenTest.h"

namespace {

class ActivityBoard : public CommonScreenTest {
protected:
    // The boards hang in the global group, so they are cleared before the base fixture takes down
    // the rest.
    void TearDown() override {
        globalGroup()->removeChildren();
        CommonScreenTest::TearDown();
    }

    static inspect::Item item(std::string_view name) {
        for (const auto& each : inspect::visibleItems()) {
            // Matching the ending lets a test give a bare file name for a picture shown under its
            // full path; the first match wins.
            if (each.name.ends_with(name)) return each;
        }
        ADD_FAILURE() << name << " is not shown";
        return {};
    }
};

// The frame's title stands 100 from the top and its picture 260; the close button acts on its first release alone.
TEST_F(ActivityBoard, ItsTitleAndPictureStandAtTheirHeightsAndItClosesOnce) {
    gameUiMod2::createActivityBoardBg({.parent = globalGroup(), .closeListener = counter()});
    wait(20ms);
    const auto title = item("魔王来袭");
    EXPECT_EQ(title.bounds.center(), (Point{320, 100}));
    EXPECT_EQ(title.object->fill, uiMod::getNewColorParams(13));
    EXPECT_EQ(title.object.as<display::TextObject>()->fontSize(), 28 + addTxtSize);
    EXPECT_EQ(item("box_jianghu_3.jpg").bounds.center().y, 260);
    EXPECT_TRUE(isShown("activity_top_bg.jpg"));
    EXPECT_TRUE(isShown("alliance_main_bottom_bg.jpg"));
    // The place is read once, before the first tap, so that the second tap lands on the same spot
    // even if the button is no longer shown there.
    const auto close = item("btn_rect_close").bounds.center();
    tap(close);
    wait(50ms);
    tap(close);
    wait(50ms);
    EXPECT_EQ(calls, 1);
}

// A picture passed in by the caller stands at the same height, 260, as the default one.
TEST_F(ActivityBoard, TheExpeditionNamesItsOwnTitleAndPicture) {
    gameUiMod2::createActivityBoardBg(
        {.parent = globalGroup(), .titleText = "荣耀远征", .imgPath = "assets/unpack/box/box_jianghu_1.jpg"});
    wait(20ms);
    EXPECT_TRUE(isShown("荣耀远征"));
    EXPECT_EQ(item("box_jianghu_1.jpg").bounds.center().y, 260);
}

}  // namespace
