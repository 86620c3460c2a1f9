#include "core/globals.h"
#include "game/city/screens/signInDialog.h"
#include "platform/inspect.h"
#include "platform/text.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/maskLayer.h"

namespace {

using SignInBox = RequestTest;

Point placeOf(std::string_view name) {
    for (const auto& item : inspect::visibleItems()) {
        if (item.name == name) return item.bounds.center();
    }
    ADD_FAILURE() << name << " is not on screen";
    return {};
}

// The close button and then the sign-in in one frame: the box goes, and nothing is sent.
TEST_F(SignInBox, AClosedBoxSignsNothingIn) {
    Awards week;
    for (int day = 1; day <= 7; ++day) week.push_back({.Type = enums::goodsType::SPEED_ITEM, .Id = 1, .Count = day});
    signInDialog::create({.itemList = week, .signInNum = 3});
    engine::step(50ms);
    for (const Point point : {placeOf("btn_rect_close"), placeOf("text_sign_in")}) {
        input::postTouch(TouchPhase::began, point);
        input::postTouch(TouchPhase::ended, point);
    }
    for (int frame = 0; frame < 5; ++frame) engine::step(2ms);
    EXPECT_FALSE(hasSent());
    EXPECT_TRUE(
        std::ranges::none_of(inspect::visibleItems(), [](const auto& item) { return item.name == "text_sign_in"; }));
}

// A name longer than a line goes on under it, in the count's colour, and the count follows it.
TEST_F(SignInBox, TheSecondLineOfANameTakesTheCountsColour) {
    const Award fasterMarch{.Type = enums::goodsType::SPEED_ITEM, .Id = 2, .Count = 4};
    signInDialog::create({.itemList = Awards(7, fasterMarch)});
    engine::step(50ms);
    const auto colourOf = [](std::string_view text) {
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) return item.object->fill;
        }
        ADD_FAILURE() << text << " is not on screen";
        return Color{};
    };
    EXPECT_EQ(colourOf("高级行军加"), uiMod::getNewColorParams(10));
    EXPECT_EQ(colourOf("速"), uiMod::getNewColorParams(7));
    EXPECT_EQ(colourOf("X4"), uiMod::getNewColorParams(7));
}

// The box darkens what lies below to six tenths; the run of days stands in colour 2 at 32 points, each day's name in
// colour 10 at 20.
TEST_F(SignInBox, ItDarkensTheCityAndLettersItsDays) {
    signInDialog::create({.itemList = Awards(7, {.Type = enums::goodsType::SPEED_ITEM, .Id = 1, .Count = 1})});
    engine::step(50ms);
    const Group box = globalGroup()->child(globalGroup()->numChildren() - 1).as<display::GroupObject>();
    ASSERT_TRUE(box);
    const auto mask = box->child(0).as<uiMod::MaskObject>();
    ASSERT_TRUE(mask);
    EXPECT_NEAR(mask->alpha, 0.6, 0.001);

    struct Case {
        const char* text;
        int colour;
        double size;
    };
    const auto items = inspect::visibleItems();
    for (const auto& [text, colour, size] :
         {Case{"您已连续签到", 2, 32}, Case{"次", 2, 32}, Case{"第1天", 10, 20}, Case{"第7天", 10, 20}}) {
        const auto item = std::ranges::find(items, std::string(text), &inspect::Item::name);
        ASSERT_NE(item, items.end()) << text;
        EXPECT_EQ(item->object->fill, uiMod::getNewColorParams(colour)) << text;
        EXPECT_EQ(item->object.as<display::TextObject>()->fontSize(), size + addTxtSize) << text;
    }
}

}  // namespace
