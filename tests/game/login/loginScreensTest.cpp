/*
 * Opens the login screens, the server line and the connection popup, lets engine time pass and
 * checks what is visible. Most tests find a text by its exact words through shownTexts and then
 * look at its size, its colour or its type: a text that casts to uiMod::StrokeTextObject is
 * outlined, a null cast means a plain one. The popup tests look at the objects under a point and
 * at captured pixels instead. Flags, overlays and loose display objects are global, so tests that
 * leave such things behind clear them at their end.
 */
#include <algorithm>

#include "core/globals.h"
#include "game/account/model/sdkConfClass.h"
#include "game/login/sceneNames.h"
#include "game/login/screens/netPopupMod.h"
#include "game/login/screens/serverLine.h"
#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/layers.h"
#include "platform/shapes.h"
#include "tests/support/requestTest.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/labels.h"

namespace {

class LoginScreens : public RequestTest {
protected:
    // Time passes only in whole steps of 2 ms, so an odd span is rounded up: 5 ms takes three
    // steps, 6 ms in all.
    static void wait(Millis span) {
        for (Millis passed{}; passed < span; passed += 2ms) engine::step(2ms);
    }

    // The whole name has to match, not a part of it. All matches are returned, so that callers can
    // require exactly one and notice a text drawn twice.
    static std::vector<Object> shownTexts(std::string_view text) {
        std::vector<Object> found;
        for (const auto& item : inspect::visibleItems()) {
            if (item.name == text) found.push_back(item.object);
        }
        return found;
    }
};

TEST_F(LoginScreens, TheServerBeingEnteredIsAPlainLine) {
    loginScenes::loading.go();
    wait(1s);
    const auto lead = shownTexts("正在进入");
    ASSERT_EQ(lead.size(), 1U);
    EXPECT_FALSE(lead.front().as<uiMod::StrokeTextObject>());
}

// The lead stands in 26 and the offset; once the data is in, the game goes on 300 ms after the tip says so.
TEST_F(LoginScreens, TheLoadingSceneLeavesThreeTenthsOfASecondAfterTheDataIsIn) {
    loginScenes::loading.go();
    wait(1s);
    const auto lead = shownTexts("正在进入");
    ASSERT_EQ(lead.size(), 1U);
    EXPECT_EQ(lead.front().as<display::TextObject>()->fontSize(), 26 + addTxtSize);
    runtime::ui.hasLoadPlayerData = true;
    // Gives the scene at most 200 ms, 100 steps of 2 ms, to notice the flag and show the tip; the
    // check after the loop fails if it did not.
    for (int step = 0; step < 100 && shownTexts("加载完成~").empty(); ++step) engine::step(2ms);
    ASSERT_FALSE(shownTexts("加载完成~").empty());
    const auto names = [] {
        std::vector<std::string> shown;
        for (const auto& item : inspect::visibleItems()) shown.push_back(item.name);
        return shown;
    };
    // The game going on is recognised by any change in the list of visible names, so the list is
    // taken as soon as the tip appears. The limit of 1 s ends the loop if nothing changes.
    const auto atTip = names();
    Millis sinceTip{};
    while (names() == atTip && sinceTip < 1s) {
        engine::step(2ms);
        sinceTip += 2ms;
    }
    EXPECT_NEAR(static_cast<double>(sinceTip.count()), 300, 20);
    // The flag is global; left set, it would tell the next loading scene that its data is already
    // in.
    runtime::ui.hasLoadPlayerData = false;
}

TEST_F(LoginScreens, AServerLineTakesItsSizesAsGivenWithoutOutlines) {
    // The size passed in is the name's and already includes the text offset. The state word does
    // not follow it: it stays at 28, with no offset added.
    const auto line = display::make<ServerLine>(
        display::newGroup(), ServerRecord{.name = "一区 华山论剑", .state = ServerState::full}, 24 + addTxtSize);
    wait(10ms);
    const auto name = shownTexts("一区 华山论剑");
    const auto state = shownTexts("(爆满)");
    ASSERT_EQ(name.size(), 1U);
    ASSERT_EQ(state.size(), 1U);
    EXPECT_EQ(name.front().as<display::TextObject>()->fontSize(), 24 + addTxtSize);
    EXPECT_EQ(state.front().as<display::TextObject>()->fontSize(), 28);
    for (const auto& text : {name.front(), state.front()}) EXPECT_FALSE(text.as<uiMod::StrokeTextObject>());
    line->removeSelf();
}

// Each state has its lamp, its word, and its colours of the name and of the word (palette ids).
TEST_F(LoginScreens, AServerLineShowsItsStateByLampWordAndColours) {
    struct Case {
        ServerState state;
        const char* label;
        const char* lamp;
        int nameColour;
        int labelColour;
    };
    // The lamp alone does not tell the states apart: test and good are both green with word colour
    // 6, and differ in the word itself and in the name's colour, 4 against 13.
    const Case cases[] = {
        {ServerState::test, "(测试)", "assets/unpack/other/server_status_green.png", 4, 6},
        {ServerState::good, "(良好)", "assets/unpack/other/server_status_green.png", 13, 6},
        {ServerState::full, "(爆满)", "assets/unpack/other/server_status_red.png", 4, 8},
        {ServerState::maintenance, "(维护)", "assets/unpack/other/server_status_grey.png", 24, 24},
    };
    for (const auto& [state, label, lamp, nameColour, labelColour] : cases) {
        SCOPED_TRACE(label);
        const auto line = display::make<ServerLine>(display::newGroup(), ServerRecord{.name = "七区", .state = state});
        wait(10ms);
        const auto name = shownTexts("七区");
        const auto word = shownTexts(label);
        ASSERT_EQ(name.size(), 1U);
        ASSERT_EQ(word.size(), 1U);
        EXPECT_EQ(name.front()->fill, uiMod::getNewColorParams(nameColour));
        EXPECT_EQ(word.front()->fill, uiMod::getNewColorParams(labelColour));
        // A picture's item is named by its path, so the lamp can be counted like a text.
        EXPECT_EQ(std::ranges::count(inspect::visibleItems(), std::string(lamp), &inspect::Item::name), 1);
        // Each case uses the same server name, so a line left standing would make the next case
        // find two.
        line->removeSelf();
    }
}

TEST_F(LoginScreens, TheVersionIsAPlainLine) {
    loginScenes::login.go({.isAfterRefusal = true});
    wait(1s);
    const auto version = shownTexts("ver " + sdkConfClass::getShowVersion());
    ASSERT_EQ(version.size(), 1U);
    EXPECT_FALSE(version.front().as<uiMod::StrokeTextObject>());
}

TEST_F(LoginScreens, OnlyTheServerListsTitleIsOutlined) {
    loginScenes::serverList.show(SelectServerParams{});
    wait(1s);
    for (const auto* header : {"当前绑定区服", "全部区服"}) {
        const auto shown = shownTexts(header);
        ASSERT_EQ(shown.size(), 1U) << header;
        EXPECT_FALSE(shown.front().as<uiMod::StrokeTextObject>()) << header;
    }
    EXPECT_TRUE(shownTexts("区服列表").front().as<uiMod::StrokeTextObject>());
    scenes::hideOverlay();
}

// The connection popup darkens the whole screen under its box and keeps every touch off the scene.
TEST_F(LoginScreens, TheConnectionPopupDarkensTheScreen) {
    netPopupMod::create(netPopupMod::Type::reconnect, [] {});
    wait(500ms);
    // A point near the top left corner, away from the box, so the first object found there should
    // be the mask.
    const auto under = inspect::objectsAt({20, 40});
    ASSERT_FALSE(under.empty());
    const auto mask = std::dynamic_pointer_cast<display::ShapeObject>(under.front().pointer());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->fill, Color::black());
    // The fill is plain black and the darkening comes from the object's alpha; the pixel test
    // below measures its effect.
    EXPECT_DOUBLE_EQ(mask->alpha, 0.7);
    EXPECT_DOUBLE_EQ(mask->width(), SCREEN_W);
    globalGroup()->removeChildren();
}

// What lies under the popup shows at three tenths of its light, whether the screen beneath is drawn in one go or in
// pieces, as a clipped list or the map between the HUD's bars is.
TEST_F(LoginScreens, TheConnectionPopupDarkensWhatIsDrawnBeneath) {
    for (const bool isInPieces : {false, true}) {
        const auto beneath = display::newGroup(display::layers::scenes());
        display::newRect(beneath, SCREEN_CENTER, SCREEN_SIZE, Color::white());
        const auto corner = display::newGroup(beneath);
        // The clip is what makes the screen be drawn in pieces. Only the first of the four sampled
        // points lies in this corner; the others check the area around it.
        if (isInPieces) corner->clip = Bounds{0, 0, 100, 100};
        display::newRect(corner, {50, 50}, {100, 100}, Color::white());
        netPopupMod::create(netPopupMod::Type::reconnect, [] {});
        wait(500ms);
        const auto pixels = engine::capture();
        ASSERT_TRUE(pixels);
        for (const Point at : {Point{50, 50}, Point{20, 400}, Point{600, 900}, Point{320, 1100}}) {
            const Color shown = pixels->at(at.x, at.y);
            // White is 1, and black at an alpha of 0.7 leaves 1 * (1 - 0.7) = 0.3 of it.
            EXPECT_NEAR(shown.r, 0.3, 0.01) << isInPieces << " at " << at.x << "," << at.y;
            EXPECT_NEAR(shown.b, 0.3, 0.01) << isInPieces << " at " << at.x << "," << at.y;
        }
        globalGroup()->removeChildren();
        beneath->removeSelf();
    }
}

}  // namespace
