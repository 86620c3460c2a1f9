#include <gtest/gtest.h>

#include "game/account/screens/accountScreen.h"
#include "game/account/screens/accountStyle.h"
#include "game/account/screens/accountTools.h"
#include "game/account/screens/screenBuilders.h"
#include "platform/inspect.h"
#include "platform/shapes.h"
#include "platform/sprite.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "tests/game/account/accountTest.h"

namespace {

using AccountHelpers = AccountTest;
using accountUi::FieldSpec;

/// The middle of the shown text or picture whose name ends so, or nothing.
std::optional<Point> middleOf(std::string_view ending) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with(ending)) return item.bounds.center();
    }
    return std::nullopt;
}

Object shownObject(std::string_view ending) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name.ends_with(ending)) return item.object;
    }
    return {};
}

/// The box under the toast on top of the stage, and its text.
std::pair<Object, Object> lastToast() {
    const auto* toast = display::stage()->children().back()->asGroup();
    if (!toast || toast->numChildren() < 2) return {};
    return {toast->children().front(), toast->children().back()};
}

// The first field that fails names itself in a toast of its own width; spaces are taken out of every field checked.
TEST_F(AccountHelpers, TheInputCheckExplainsTheFirstFailureInAToastOfItsWidth) {
    struct Case {
        std::vector<FieldSpec> fields;
        const char* toast;
        double width;
    };
    const Case cases[] = {
        {{{FieldId::account, "", ""}, {FieldId::password, "", "abc"}}, "账号、密码不能为空", 410},
        {{{FieldId::account, "", "abcde"}, {FieldId::password, "", ""}}, "账号必须是6-20位的字母或数字", 470},
        {{{FieldId::account, "", "abcdef"}, {FieldId::password, "", "ab cd"}}, "密码必须是6-20位的字母或数字", 470},
        {{{FieldId::password, "", "abcde"}, {FieldId::account, "", "abc"}}, "密码必须是6-20位的字母或数字", 470},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.toast);
        const auto screen = display::make<accountUi::AccountScreen>(display::newGroup(), accountUi::ScreenIndex::login);
        for (std::size_t field = 0; field < one.fields.size(); ++field)
            screen->addField(one.fields[field], 80.0 * field);
        EXPECT_FALSE(screen->checkFields());
        const auto [box, label] = lastToast();
        ASSERT_TRUE(box && label);
        EXPECT_EQ(label.as<display::TextObject>()->text(), one.toast);
        EXPECT_DOUBLE_EQ(box->width(), one.width);
        screen->destroy();
    }

    const auto screen = display::make<accountUi::AccountScreen>(display::newGroup(), accountUi::ScreenIndex::login);
    screen->addField({FieldId::account, "", "ab cd12"}, 0);
    screen->addField({FieldId::password, "", " secret 1 "}, 80);
    EXPECT_TRUE(screen->checkFields());
    EXPECT_EQ(screen->fieldTexts(), (std::vector<std::string>{"abcd12", "secret1"}));
    screen->destroy();
}

// A toast stands a sixth of the screen down, white text of 28 on a box 80 high, for one second, a logout or not.
TEST_F(AccountHelpers, AToastStandsForASecondASixthOfTheScreenDown) {
    accountTools::showStateInfo("好");
    const auto [box, label] = lastToast();
    ASSERT_TRUE(box && label);
    EXPECT_DOUBLE_EQ(box->height(), 80);
    EXPECT_DOUBLE_EQ(box->width(), 180);
    const auto text = label.as<display::TextObject>();
    EXPECT_EQ(text->fill, Color::white());
    EXPECT_EQ(text->fontSize(), 28);
    const auto middle = middleOf("好");
    ASSERT_TRUE(middle);
    EXPECT_NEAR(middle->x, HALF_W, 0.5);
    EXPECT_NEAR(middle->y, SCREEN_H / 6, 0.5);
    timer::cancelAll();
    engine::step(990ms);
    EXPECT_TRUE(middleOf("好"));
    engine::step(20ms);
    EXPECT_FALSE(middleOf("好"));
}

// The wheel turns by 36 degrees every tenth of a second.
TEST_F(AccountHelpers, TheSpinnersWheelTurnsATenthOfATurnEveryTenthOfASecond) {
    accountTools::createLoding();
    const auto wheel = shownObject("loading.png");
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->contentBounds().center(), SCREEN_CENTER);
    EXPECT_DOUBLE_EQ(wheel->rotation, 0);
    engine::step(50ms);
    engine::step(55ms);
    EXPECT_DOUBLE_EQ(wheel->rotation, 36);
    engine::step(100ms);
    EXPECT_DOUBLE_EQ(wheel->rotation, 72);
    accountTools::cancelLoading();
}

// Its text in ink, size 30, 35 points over the middle; OK right of it and Cancel left, 100 points under it; with
// `isEnter`, OK alone in the middle.
TEST_F(AccountHelpers, TheBoxedAlertsTextAndButtonsStandInTheirPlaces) {
    accountTools::showEnterAlert({.str = "网络连接失败"});
    const auto text = shownObject("网络连接失败").as<display::TextObject>();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->fontSize(), 30);
    EXPECT_EQ(text->fill, Color::rgb(82, 51, 19));
    EXPECT_NEAR(middleOf("网络连接失败")->y, HALF_H - 35, 0.5);
    EXPECT_EQ(middleOf("image/ok.png"), Point(HALF_W + 120, HALF_H + 100));
    EXPECT_EQ(middleOf("image/cancel.png"), Point(HALF_W - 120, HALF_H + 100));
    display::stage()->children().back()->removeSelf();

    accountTools::showEnterAlert({.str = "只有确定", .isEnter = true});
    EXPECT_EQ(middleOf("image/ok.png"), SCREEN_CENTER + Point(0, 100));
    EXPECT_FALSE(middleOf("image/cancel.png"));
}

// In for about 270 ms, the hold, out for about 270 ms; then the done callback, and the spinner goes.
TEST_F(AccountHelpers, TheBannerHoldsForItsTimeBetweenItsSlides) {
    for (const Millis hold : {300ms, 500ms}) {
        SCOPED_TRACE(hold.count());
        int done = 0;
        accountTools::welcomeIntoGame(
            "ann", [] { FAIL(); }, [&] { ++done; }, hold);
        ASSERT_TRUE(shownObject("loading.png"));
        for (Millis passed{}; passed < 540ms + hold - 20ms; passed += 10ms) engine::step(10ms);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(shownObject("loading.png"));
        for (int tick = 0; tick < 5; ++tick) engine::step(10ms);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(shownObject("loading.png"));
    }
}

}  // namespace

namespace {

// The quick-start button's glitter: eight trimmed frames of the sheet, all of them in a second and a half, for ever.
TEST_F(AccountHelpers, TheQuickStartGlitterPlaysItsEightFramesInASecondAndAHalf) {
    struct Cut {
        double x, y, width, height, sourceX, sourceY;
    };
    const Cut frames[] = {{344, 249, 340, 79, 73, 8}, {2, 168, 340, 81, 73, 6},   {2, 251, 340, 79, 73, 8},
                          {344, 2, 376, 79, 74, 8},   {344, 166, 340, 81, 73, 6}, {2, 85, 340, 81, 73, 6},
                          {344, 83, 340, 81, 73, 6},  {2, 2, 340, 81, 73, 6}};
    const auto screen = accountUi::quickStart();
    display::SpriteObject* glitter = nullptr;
    display::forEachLeaf(screen, [&](display::DisplayObject& object) {
        if (auto* sprite = dynamic_cast<display::SpriteObject*>(&object)) glitter = sprite;
    });
    ASSERT_TRUE(glitter);
    EXPECT_TRUE(glitter->isPlaying());
    EXPECT_EQ(glitter->numFrames(), 8);
    EXPECT_EQ(glitter->contentBounds().center().x, HALF_W);
    EXPECT_EQ(glitter->y, 990);
    for (int number = 1; number <= 8; ++number) {
        SCOPED_TRACE(number);
        glitter->showFrame(number);
        const auto& frame = glitter->frame();
        const Cut& cut = frames[number - 1];
        EXPECT_EQ(frame.rect.xMin, cut.x);
        EXPECT_EQ(frame.rect.yMin, cut.y);
        EXPECT_EQ(frame.rect.width(), cut.width);
        EXPECT_EQ(frame.rect.height(), cut.height);
        EXPECT_EQ(frame.offset, Point(cut.sourceX, cut.sourceY));
        EXPECT_EQ(frame.size.width, 470);
        EXPECT_EQ(frame.size.height, 87);
    }
    glitter->showFrame(1);
    glitter->play();
    engine::step(180ms);
    EXPECT_EQ(glitter->frameNumber(), 1);
    engine::step(15ms);
    EXPECT_EQ(glitter->frameNumber(), 2);
    for (int step = 0; step < 13; ++step) engine::step(100ms);
    EXPECT_EQ(glitter->frameNumber(), 8);
    engine::step(20ms);
    EXPECT_EQ(glitter->frameNumber(), 1);
    EXPECT_TRUE(glitter->isPlaying());
}

}  // namespace

namespace {

// The box is cut into nine: corners of the picture's shorter side times the share, rounded down, kept at their size,
// the edges stretched along and the middle both ways.
TEST_F(AccountHelpers, TheNineSliceBoxKeepsItsCornersAndStretchesTheRest) {
    const std::string file = "sdks/accountSys/image/box_popup_1.png";
    const auto picture = display::Frame::ofFile(file);
    const double corner = std::floor(std::min(picture.size.width, picture.size.height) * 0.3);
    const auto box = display_9Slice::newImage(display::newGroup(), file, {584, 400});
    std::vector<const display::ImageObject*> pieces;
    display::forEachLeaf(box, [&](display::DisplayObject& object) {
        if (auto* image = dynamic_cast<display::ImageObject*>(&object)) pieces.push_back(image);
    });
    ASSERT_EQ(pieces.size(), 9U);
    const double widths[] = {corner, 584 - 2 * corner, corner};
    const double heights[] = {corner, 400 - 2 * corner, corner};
    const double sourceX[] = {0, corner, picture.size.width - corner};
    const double sourceY[] = {0, corner, picture.size.height - corner};
    for (std::size_t piece = 0; piece < 9; ++piece) {
        SCOPED_TRACE(piece);
        const auto* image = pieces[piece];
        EXPECT_NEAR(image->contentWidth(), widths[piece % 3], 1e-6);
        EXPECT_NEAR(image->contentHeight(), heights[piece / 3], 1e-6);
        EXPECT_NEAR(image->frame().rect.xMin, picture.rect.xMin + sourceX[piece % 3], 1e-6);
        EXPECT_NEAR(image->frame().rect.yMin, picture.rect.yMin + sourceY[piece / 3], 1e-6);
    }
}

}  // namespace
